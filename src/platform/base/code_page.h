#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrolin {

/// What each byte of code page 437 looks like. The control range has pictures too, so any byte can
/// be shown and none is ever a command to the terminal.
inline constexpr std::u32string_view CodePageGlyphs = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
                                                      U" !\"#$%&'()*+,-./0123456789:;<=>?"
                                                      U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
                                                      U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
                                                      U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
                                                      U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                                      U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                                      U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(CodePageGlyphs.size() == 256);

/// The byte that shows as `picture`: Glyph(U'│') is 179. Anything else does not compile.
consteval char Glyph(char32_t picture) {
    const auto code = CodePageGlyphs.find(picture, 1);
    return CodePageGlyphs.at(code) == picture ? static_cast<char>(code) : '\0';
}

/// The byte for a printable character, or nothing when the code page lacks it. The pictures of the
/// control range are not characters.
std::optional<char> ToCodePage(char32_t character);

/// Takes one UTF-8 character off the front of a text that is not empty. An invalid or cut sequence
/// loses one byte and gives nothing.
std::optional<char32_t> TakeUtf8(std::string_view& text);

/// Appends the picture of a code page byte as UTF-8.
void AppendGlyph(std::string& utf8, char byte);

/// The pictures of a code page text as UTF-8.
std::string ToUtf8(std::string_view text);

/// The code page text that looks like `utf8`, with "?" for whatever has no picture there. Control
/// characters stay as they are.
std::string FromUtf8(std::string_view utf8);

/// Lets the source show what the screen will: "Select»"_cp.
inline std::string operator""_cp(const char* utf8, std::size_t size) {
    return FromUtf8({utf8, size});
}

} // namespace tavrolin
