#include "shell/controls/validators.h"

#include "platform/base/text.h"
#include "platform/dos/path.h"
#include "scanstore/country.h"
#include "scanstore/file_names.h"
#include "scanstore/format.h"
#include "scanstore/messages.h"

#include <algorithm>
#include <array>

namespace tavrolin {
namespace {

constexpr Word ErrorBox = mfError | mfOKButton;
constexpr int MaxNameLength = 8;
constexpr int MaxExtLength = 3;
constexpr std::string_view NotInNames = ";,=+<>|\"[] \\:";

bool IsDigitsAnd(char separator, std::string_view text) {
    return std::ranges::all_of(text, [=](char c) { return IsDigit(c) || c == separator; });
}

std::optional<std::array<int, 3>> ParseThreeNumbers(std::string_view text, char separator) {
    if (!IsDigitsAnd(separator, text) || std::ranges::count(text, separator) != 2) {
        return std::nullopt;
    }
    std::array<int, 3> numbers{};
    for (int& number : numbers) {
        const std::string_view piece = text.substr(0, text.find(separator));
        const auto value = ParseNumber(piece);
        if (!value) {
            return std::nullopt;
        }
        number = *value;
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
    return numbers;
}

DateTime InCountryOrder(const std::array<int, 3>& numbers) {
    const auto [first, second, third] = numbers;
    switch (CountryInfo.DateOrder) {
    case doDayMonthYear:
        return {.Year = third, .Month = second, .Day = first};
    case doYearMonthDay:
        return {.Year = first, .Month = second, .Day = third};
    default:
        return {.Year = third, .Month = first, .Day = second};
    }
}

int FullYear(int year) {
    return year < 50 ? 2000 + year : year < 100 ? 1900 + year : year;
}

bool Exists(const DateTime& date) {
    constexpr int February = 2;
    constexpr int DaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (date.Month < 1 || date.Month > std::ssize(DaysInMonth)) {
        return false;
    }
    const int leapDay = date.Month == February && date.Year % 4 == 0 ? 1 : 0;
    return date.Day >= 1 && date.Day <= DaysInMonth[date.Month - 1] + leapDay;
}

} // namespace

std::optional<DateTime> ParseDate(std::string_view text) {
    const auto numbers = ParseThreeNumbers(text, CountryInfo.DateSep);
    if (!numbers) {
        return std::nullopt;
    }
    DateTime date = InCountryOrder(*numbers);
    date.Year = FullYear(date.Year);
    return Exists(date) ? std::optional(date) : std::nullopt;
}

std::optional<DateTime> ParseTime(std::string_view text) {
    const auto numbers = ParseThreeNumbers(text, CountryInfo.TimeSep);
    if (!numbers) {
        return std::nullopt;
    }
    const auto [hour, minute, second] = *numbers;
    if (hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return DateTime{.Hour = hour, .Min = minute, .Sec = second};
}

bool TDateValidator::IsValidInput(std::string& text) const {
    return IsDigitsAnd(CountryInfo.DateSep, text);
}

void TDateValidator::Error() const {
    MessageBoxSized(63, 9, "Invalid date - should be a valid date in " + DateLayoutText(),
                    ErrorBox);
}

bool TTimeValidator::IsValidInput(std::string& text) const {
    return IsDigitsAnd(CountryInfo.TimeSep, text);
}

void TTimeValidator::Error() const {
    MessageBoxSized(63, 9, "Invalid Time - should be a valid time in " + TimeLayoutText(),
                    ErrorBox);
}

bool TDriveLetterValidator::IsValidInput(std::string& text) const {
    text = UpperCase(text);
    return true;
}

bool TDriveLetterValidator::Accepts(std::string_view text) const {
    return !text.empty() && DriveNumber(text.front()) != 0;
}

void TDriveLetterValidator::Error() const {
    MessageBoxSized(35, 10, "\3Invalid drive letter !\r\r\3Must be in range A to Z", ErrorBox);
}

bool TFileNameValidator::IsValid(std::string_view text) const {
    const std::string trimmed = Trim(text);
    const auto [name, ext] = SplitNameExt(trimmed);
    return !name.empty() && Length(name) <= MaxNameLength && Length(ext) <= MaxExtLength &&
           trimmed.find_first_of(NotInNames) == std::string::npos;
}

void TFileNameValidator::Error() const {
    MessageBoxSized(35, 8, "\3Invalid file name !", ErrorBox);
}

void TFormatInputLine::SetState(Word state, bool enable) {
    if (state == sfFocused && !enable) {
        // A year that two digits cannot name stays as it was typed.
        const auto date = ParseDate(GetData());
        if (date && ParseDate(FormatDate(*date)) == date) {
            SetData(FormatDate(*date));
        }
    }
    TInputLine::SetState(state, enable);
}

} // namespace tavrolin
