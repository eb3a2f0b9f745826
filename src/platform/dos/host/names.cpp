/*
 * Derives 8.3 names from host names. DosNameOf tries the name as it stands and falls back on
 * AliasOf, which builds one from a few legal characters and digits of NameHash. Both decode
 * through TakeCharacter and keep no state, so equal input gives equal names. CutToDosName serves
 * names from the program instead, and only shortens them.
 */
#include "platform/dos/host/names.h"

#include "platform/base/bytes.h"
#include "platform/base/code_page.h"
#include "platform/base/text.h"

#include <algorithm>

namespace tavrolin {
namespace {

// Prefix, tilde and digits make 3 + 1 + 4 = 8 characters, a full stem. With a dot and three more
// the alias fills the twelve places of TDosName, whose Append does not check for room.
constexpr std::size_t AliasPrefix = 3;
constexpr int AliasDigits = 4;
constexpr std::string_view Base36 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr Byte FirstNonAscii = 0x80;

/// What each byte of the code page is in a DOS name, or 0 where it has no place there.
constexpr auto InDosName = [] {
    constexpr std::string_view reserved = "\"*+,./:;<=>?[\\]|\x7F";
    std::array<char, 256> table = {};
    for (std::size_t code = '!'; code < table.size(); ++code) {
        const auto c = static_cast<char>(code);
        table[code] = reserved.find(c) == std::string_view::npos ? UpCase(c) : '\0';
    }
    return table;
}();

/// Takes one character off a host name, and gives its DOS form or 0.
char TakeCharacter(std::string_view& text) {
    const auto first = static_cast<Byte>(text.front());
    if (first < FirstNonAscii) {
        text.remove_prefix(1);
        return InDosName[first];
    }
    return ToCodePage(TakeUtf8(text).value_or(0)).value_or('\0');
}

/// Appends a whole stem or extension. False when it is empty, too long or not legal.
bool AppendExactly(TDosName& name, std::string_view piece, std::size_t limit) {
    std::size_t count = 0;
    while (!piece.empty()) {
        const char c = TakeCharacter(piece);
        // The count is tested before the character is appended, so a piece that is too long never
        // writes beyond its limit.
        if (c == '\0' || ++count > limit) {
            return false;
        }
        name.Append(c);
    }
    return count > 0;
}

/// Appends the first legal characters of a piece, after `lead` if there are any.
void AppendSome(TDosName& name, char lead, std::string_view piece, std::size_t limit) {
    for (std::size_t count = 0; count < limit && !piece.empty();) {
        if (const char c = TakeCharacter(piece)) {
            // The lead waits for the first legal character, so an extension without one leaves no
            // dot at the end.
            if (count++ == 0 && lead != '\0') {
                name.Append(lead);
            }
            name.Append(c);
        }
    }
}

} // namespace

TDosName::TDosName(std::string_view text) {
    for (const char c : text) {
        Append(UpCase(c));
    }
}

bool IsNameCharacter(char c) {
    // A char may be negative, and the cast keeps the index within the 256 places.
    return InDosName[static_cast<Byte>(c)] != '\0';
}

std::uint64_t NameHash(std::string_view bytes, unsigned round) {
    constexpr std::uint64_t start = 0xCBF29CE484222325;
    constexpr std::uint64_t prime = 0x100000001B3;
    constexpr std::uint64_t mixer = 0x9E3779B97F4A7C15;
    std::uint64_t hash = start + round;
    for (const char byte : bytes) {
        // Without the cast, bytes from 0x80 up would be sign-extended where char is signed, and
        // give other aliases there. The product wraps, as unsigned arithmetic allows.
        hash = (hash ^ static_cast<Byte>(byte)) * prime;
    }
    hash = (hash ^ hash >> 32) * mixer;
    return hash ^ hash >> 32;
}

TDosName DosNameOf(std::string_view hostName) {
    const std::size_t dot = hostName.find('.');
    TDosName name;
    // A failed attempt can leave characters in the name, so the alias is built in a fresh one.
    // ".profile" fails for its empty stem, "a.b.c" for the second dot.
    if (AppendExactly(name, hostName.substr(0, dot), MaxStem)) {
        if (dot == std::string_view::npos) {
            return name;
        }
        name.Append('.');
        if (AppendExactly(name, hostName.substr(dot + 1), MaxExtension)) {
            return name;
        }
    }
    return AliasOf(hostName);
}

TDosName AliasOf(std::string_view hostName, unsigned round) {
    const std::size_t lastDot = hostName.rfind('.');
    // A dot in front starts no extension: ".profile" gives "PRO~" and four digits.
    // "archive.tar.gz" splits at its last dot and gives "ARC~", the digits and ".GZ".
    const std::size_t dot = lastDot == 0 ? std::string_view::npos : lastDot;
    TDosName name;
    AppendSome(name, '\0', hostName.substr(0, dot), AliasPrefix);
    name.Append('~');
    std::uint64_t hash = NameHash(hostName, round);
    for (int digit = 0; digit < AliasDigits; ++digit, hash /= Base36.size()) {
        name.Append(Base36[hash % Base36.size()]);
    }
    if (dot != std::string_view::npos) {
        AppendSome(name, '.', hostName.substr(dot + 1), MaxExtension);
    }
    return name;
}

std::optional<std::string> CutToDosName(std::string_view given) {
    const std::string_view stem = given.substr(0, given.find('.'));
    // Without a dot the start would lie one past the end, where substr throws; the minimum makes
    // the extension empty instead.
    const std::string_view extension = given.substr(std::min(stem.size() + 1, given.size()));
    if (stem.empty() || !std::ranges::all_of(stem, IsNameCharacter) ||
        !std::ranges::all_of(extension, IsNameCharacter)) {
        return std::nullopt;
    }
    std::string name(stem.substr(0, MaxStem));
    if (!extension.empty()) {
        name += '.';
        name += extension.substr(0, MaxExtension);
    }
    return name;
}

} // namespace tavrolin
