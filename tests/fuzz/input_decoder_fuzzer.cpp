#include "fuzz/fuzzer.h"
#include "platform/terminal/decoder.h"

namespace tavrolin {
namespace {

std::vector<TReport> Decode(std::string_view bytes, std::size_t pieceSize, TKeyDialect dialect) {
    TInputDecoder decoder(dialect);
    std::vector<TReport> reports;
    const auto feed = [&](std::string_view piece, TInstant now) {
        std::ranges::copy(decoder.Feed(piece, now), std::back_inserter(reports));
    };
    for (std::size_t start = 0; start < bytes.size(); start += pieceSize) {
        feed(bytes.substr(start, pieceSize), {});
    }
    feed("", decoder.Deadline().value_or(TInstant{}));
    Require(!decoder.Deadline());
    return reports;
}

} // namespace

/// Any bytes mean the same whole as one by one, and leave nothing behind after a pause.
void Fuzz(std::vector<Byte> input) {
    const TKeyDialect dialect = input.size() % 2 == 0 ? TKeyDialect::Xterm : TKeyDialect::Rxvt;
    Require(Decode(AsText(input), input.size(), dialect) == Decode(AsText(input), 1, dialect));
}

} // namespace tavrolin
