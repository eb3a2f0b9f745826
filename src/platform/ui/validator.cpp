/*
 * Checks typed numbers in two stages: digits only while editing, and the range once the text is
 * finished.
 */
#include "platform/ui/validator.h"

#include "platform/base/text.h"
#include "platform/ui/message_box.h"

#include <algorithm>
#include <charconv>

namespace tavrolin {

bool TRangeValidator::IsValidInput(std::string& text) const {
    // Empty text passes, so that the line can be cleared; IsValid then refuses it, as ParseNumber
    // finds no number.
    return std::ranges::all_of(text, IsDigit);
}

bool TRangeValidator::IsValid(std::string_view text) const {
    const auto value = ParseNumber(text);
    return value && *value >= Min && *value <= Max;
}

void TRangeValidator::Error() const {
    MessageBox(ErrorText(), mfError | mfOKButton);
}

std::string TRangeValidator::ErrorText() const {
    return FormatStr("Value not in the range %d to %d", {Min, Max});
}

std::optional<int> ParseNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12a" stops short of the end and a number too large for int sets the error, so neither
    // yields a value.
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace tavrolin
