#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace tavrolin {

// Texts are bytes of code page 437. Only a to z and A to Z have a case, and only " " is a blank.

constexpr char UpCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr char LoCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// The length of a text as a column count.
constexpr int Length(std::string_view text) {
    return static_cast<int>(text.size());
}

std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);

/// True when two texts differ in case at most.
bool SameText(std::string_view a, std::string_view b);

std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
std::string Trim(std::string_view text);

/// At most `count` characters from index `start` on; empty when the text ends before that.
std::string Copy(std::string_view text, int start, int count);

/// Padded on the right, or cut, to exactly `width` characters.
std::string PadRight(std::string_view text, char fill, int width);

/// Padded on the left to `width` characters; a longer text is left whole.
std::string PadLeft(std::string_view text, char fill, int width);

/// A parameter of FormatStr. A character is passed as its number.
using TFormatParam = std::variant<std::int64_t, std::string>;

/// Replaces each %[-][0][width]{s,d,c,x} with the next parameter: as text, in decimal, as a
/// character or in upper-case hexadecimal. A width pads and never cuts; "%%" is a percent sign.
/// Without parameters the format is returned as it is.
std::string FormatStr(std::string_view format, std::span<const TFormatParam> params);

inline std::string FormatStr(std::string_view format, std::initializer_list<TFormatParam> params) {
    return FormatStr(format, std::span(params.begin(), params.size()));
}

} // namespace tavrolin
