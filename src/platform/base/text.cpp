/*
 * Changes case, trims, cuts, pads and formats byte texts, returning new strings and leaving the
 * arguments alone. FormatStr consumes its format from the front, turns each parameter into text
 * with ParamText and fits it to its width with the padding functions.
 */
#include "platform/base/text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace tavrolin {
namespace {

// A string parameter ignores the conversion, and a number under "s" comes out in decimal.
std::string ParamText(const TFormatParam& param, char conversion) {
    if (const auto* text = std::get_if<std::string>(&param)) {
        return *text;
    }
    const std::int64_t number = std::get<std::int64_t>(param);
    if (conversion == 'c') {
        return {static_cast<char>(number)};
    }
    // The longest result is the smallest 64-bit number in decimal, 20 characters with its sign.
    std::array<char, 24> digits{};
    const auto end =
        std::to_chars(digits.begin(), digits.end(), number, conversion == 'x' ? 16 : 10);
    return UpperCase({digits.data(), end.ptr});
}

} // namespace

std::string UpperCase(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), UpCase);
    return result;
}

std::string LowerCase(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), LoCase);
    return result;
}

bool SameText(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, UpCase, UpCase);
}

std::string TrimLeft(std::string_view text) {
    // A text of blanks gives npos, which substr would reject; the minimum makes it an empty text.
    return std::string(text.substr(std::min(text.find_first_not_of(' '), text.size())));
}

std::string TrimRight(std::string_view text) {
    // For a text of blanks npos + 1 wraps to 0, so nothing is left.
    return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

std::string Trim(std::string_view text) {
    return TrimLeft(TrimRight(text));
}

std::string Copy(std::string_view text, int start, int count) {
    // A negative start counts as 0 without shortening `count`.
    return std::string(text.substr(std::clamp(start, 0, Length(text)), std::max(count, 0)));
}

std::string PadRight(std::string_view text, char fill, int width) {
    std::string result(text);
    result.resize(std::max(width, 0), fill);
    return result;
}

std::string PadLeft(std::string_view text, char fill, int width) {
    return std::string(std::max(width - Length(text), 0), fill).append(text);
}

std::string FormatStr(std::string_view format, std::span<const TFormatParam> params) {
    if (params.empty()) {
        return std::string(format);
    }
    std::string result;
    while (true) {
        const auto start = format.find('%');
        const auto end = format.find_first_not_of("-0123456789", start + 1);
        // With no "%" left, or one whose conversion letter is missing, the rest is copied as it
        // stands.
        if (start == std::string_view::npos || end == std::string_view::npos) {
            return result.append(format);
        }
        result += format.substr(0, start);
        const std::string_view layout = format.substr(start + 1, end - start - 1);
        const char conversion = format[end];
        format.remove_prefix(end + 1);

        if (conversion == '%') {
            // Uses up no parameter. Once the parameters run out, other placeholders vanish from
            // the result.
            result += '%';
        } else if (!params.empty()) {
            const std::string text = ParamText(params.front(), conversion);
            params = params.subspan(1);
            int width = 0; // negative for a field that is padded on the right
            std::from_chars(layout.data(), layout.data() + layout.size(), width);
            // PadRight also cuts, so the width is raised to the text's length. "%-5s" with "ab"
            // gives "ab" and three blanks; "%04x" with 255 gives "00FF".
            result += width < 0 ? PadRight(text, ' ', std::max(-width, Length(text)))
                                : PadLeft(text, layout.starts_with('0') ? '0' : ' ', width);
        }
    }
}

} // namespace tavrolin
