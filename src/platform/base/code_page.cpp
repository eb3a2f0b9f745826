/*
 * Converts between UTF-8 and code page text by way of one table, in which the index is the byte
 * and the entry its picture. TakeUtf8 decodes strictly, and FromUtf8 turns each of its failures
 * into a "?".
 */
#include "platform/base/code_page.h"

#include "platform/base/bytes.h"

#include <array>
#include <bit>

namespace tavrolin {

std::optional<char> ToCodePage(char32_t character) {
    if (character >= ' ' && character <= '~') {
        return static_cast<char>(character);
    }
    // Starting at 128 passes over the pictures of the control range.
    const auto code = CodePageGlyphs.find(character, 128);
    if (code == std::u32string_view::npos) {
        return std::nullopt;
    }
    return static_cast<char>(code);
}

std::optional<char32_t> TakeUtf8(std::string_view& text) {
    const auto bytes = AsBytes(text);
    // One byte goes before any check, so every failure costs just that byte and a caller's loop
    // always advances. The rest goes only on success.
    text.remove_prefix(1);

    // The leading one bits give the length: 0xE2 is 1110'0010, so 3. A count of 1 marks a
    // continuation byte, which cannot start a character.
    const auto length = static_cast<std::size_t>(std::countl_one(bytes[0]));
    if (length == 0) {
        return bytes[0];
    }
    if (length == 1 || length > 4 || length > bytes.size()) {
        return std::nullopt;
    }
    char32_t character = bytes[0] & (0x7FU >> length);
    for (const Byte next : bytes.subspan(1, length - 1)) {
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        character = character << 6 | (next & 0x3FU);
    }
    // Refuses overlong forms: C0 80 would decode to 0, which is below the 0x80 that two bytes must
    // reach.
    constexpr std::array<char32_t, 5> smallestOfLength = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < smallestOfLength[length] || character > 0x10FFFF || surrogate) {
        return std::nullopt;
    }
    text.remove_prefix(length - 1);
    return character;
}

void AppendGlyph(std::string& utf8, char byte) {
    const char32_t picture = CodePageGlyphs[static_cast<Byte>(byte)];
    if (picture < 0x80) {
        utf8 += static_cast<char>(picture);
        return;
    }
    if (picture < 0x800) {
        utf8 += static_cast<char>(0xC0 | picture >> 6);
    } else {
        // Three bytes suffice, as no picture lies above U+FFFF. U+2502 becomes E2 94 82.
        utf8 += static_cast<char>(0xE0 | picture >> 12);
        utf8 += static_cast<char>(0x80 | (picture >> 6 & 0x3F));
    }
    utf8 += static_cast<char>(0x80 | (picture & 0x3F));
}

std::string ToUtf8(std::string_view text) {
    std::string utf8;
    for (const char byte : text) {
        AppendGlyph(utf8, byte);
    }
    return utf8;
}

std::string FromUtf8(std::string_view utf8) {
    std::string text;
    while (!utf8.empty()) {
        const char32_t character = TakeUtf8(utf8).value_or('?');
        // ASCII skips the table, which would find a space at index 0 and a newline nowhere.
        const std::size_t code = character < 0x80 ? character : CodePageGlyphs.find(character);
        text += code == std::u32string_view::npos ? '?' : static_cast<char>(code);
    }
    return text;
}

} // namespace tavrolin
