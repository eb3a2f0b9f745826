#include "platform/terminal/decoder.h"

#include "platform/base/code_page.h"
#include "platform/terminal/sequences.h"

#include <bit>

namespace tavrolin {
namespace {

using namespace std::chrono_literals;

constexpr char Escape = '\x1B';

/// For bytes that are a key as they stand: Esc, or Alt+O.
constexpr TDuration KeyPatience = 50ms;

/// For bytes that can only be a beginning. Giving up on them has the rest typed as text.
constexpr TDuration SequencePatience = 1s;

constexpr std::size_t LongestSequence = 64;

/// The first thing in a run of bytes.
struct TToken {
    std::size_t Length = 0; ///< 0 while it is unfinished
    std::optional<TReport> Report;
};

bool StartsSequence(std::string_view bytes) {
    return bytes.size() >= 2 && bytes[0] == Escape && (bytes[1] == '[' || bytes[1] == 'O');
}

TToken TakeCharacter(std::string_view bytes, Byte shiftState) {
    const auto expected = static_cast<std::size_t>(std::countl_one(static_cast<Byte>(bytes[0])));
    const auto continues = [](Byte byte) { return std::countl_one(byte) == 1; };
    if (expected <= 4 && bytes.size() < expected &&
        std::ranges::all_of(AsBytes(bytes.substr(1)), continues)) {
        return {};
    }
    std::string_view rest = bytes;
    const auto character = TakeUtf8(rest);
    return {bytes.size() - rest.size(),
            character ? CharacterReport(*character, shiftState) : std::nullopt};
}

TToken TakeSequence(std::string_view bytes, Byte shiftState, TKeyDialect dialect) {
    const auto whole = [&](std::size_t length) -> TToken {
        return {length, SequenceReport(bytes.substr(1, length - 1), shiftState, dialect)};
    };
    if (bytes.starts_with("\x1B[M")) {
        constexpr std::size_t byteMouseLength = 6;
        return bytes.size() < byteMouseLength ? TToken{} : whole(byteMouseLength);
    }
    for (std::size_t index = bytes.starts_with("\x1B[[") ? 3 : 2; index < bytes.size(); ++index) {
        const auto byte = static_cast<Byte>(bytes[index]);
        if (byte < ' ' || byte > '~' || index == LongestSequence) {
            return {index};
        }
        if (byte >= '@' || byte == '$') {
            return whole(index + 1);
        }
    }
    return {};
}

/// An Esc before another is Alt when a key's sequence follows, and otherwise the key Esc.
TToken TakeDoubleEscape(std::string_view bytes, TKeyDialect dialect) {
    const std::string_view rest = bytes.substr(1);
    if (rest.size() == 1) {
        return {};
    }
    if (StartsSequence(rest)) {
        const TToken token = TakeSequence(rest, kbAltShift, dialect);
        if (token.Length == 0) {
            return {};
        }
        if (token.Report && std::holds_alternative<TKeyReport>(*token.Report)) {
            return {token.Length + 1, token.Report};
        }
    }
    return {1, TKeyReport{kbEsc}};
}

TToken Take(std::string_view bytes, TKeyDialect dialect) {
    if (bytes[0] != Escape) {
        return TakeCharacter(bytes, 0);
    }
    if (bytes.size() == 1) {
        return {};
    }
    if (bytes[1] == Escape) {
        return TakeDoubleEscape(bytes, dialect);
    }
    if (StartsSequence(bytes)) {
        return TakeSequence(bytes, 0, dialect);
    }
    const TToken token = TakeCharacter(bytes.substr(1), kbAltShift);
    return token.Length == 0 ? token : TToken{token.Length + 1, token.Report};
}

/// The key that an unfinished token begins with if no more comes, or a length of 0.
TToken TakeAsItStands(std::string_view bytes) {
    if (bytes == "\x1B" || bytes == "\x1B\x1B" || bytes == "\x1B\x1BO") {
        return {1, TKeyReport{kbEsc}};
    }
    if (bytes == "\x1BO") {
        return {2, CharacterReport('O', kbAltShift)};
    }
    return {};
}

} // namespace

std::vector<TReport> TInputDecoder::Feed(std::string_view bytes, TInstant now) {
    std::vector<TReport> reports;
    // Bytes may look late only because the program was busy, so a "[" still continues an Esc.
    if (const auto deadline = Deadline(); deadline && now >= *deadline && !bytes.starts_with('[')) {
        Decode(true, reports);
    }
    if (!bytes.empty()) {
        Pending += bytes;
        LastArrival = now;
        Decode(false, reports);
    }
    return reports;
}

std::optional<TInstant> TInputDecoder::Deadline() const {
    if (Pending.empty()) {
        return std::nullopt;
    }
    return LastArrival + (TakeAsItStands(Pending).Length != 0 ? KeyPatience : SequencePatience);
}

void TInputDecoder::Decode(bool timedOut, std::vector<TReport>& reports) {
    std::string_view rest = Pending;
    while (!rest.empty()) {
        TToken token = Take(rest, Dialect);
        if (token.Length == 0) {
            if (!timedOut) {
                break;
            }
            token = TakeAsItStands(rest);
        }
        if (token.Report) {
            reports.push_back(*token.Report);
        }
        rest.remove_prefix(token.Length != 0 ? token.Length : rest.size());
    }
    Pending.erase(0, Pending.size() - rest.size());
}

} // namespace tavrolin
