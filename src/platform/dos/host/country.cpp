/*
 * Turns the host locale's date, time and number formats into the DOS country block. HostCountry
 * fetches three strings from the locale, CountryOf picks the field order and the separators out of
 * them, and PutCountry writes the result at fixed offsets. Whatever cannot be understood leaves
 * the default of THostCountry in place.
 */
#include "platform/dos/host/country.h"

#include "platform/base/code_page.h"

#include <algorithm>
#include <clocale>
#include <string>

#include <langinfo.h>

namespace tavrolin {
namespace {

constexpr std::size_t DateOrderAt = 0;
constexpr std::size_t ThousandsSeparatorAt = 7;
constexpr std::size_t DateSeparatorAt = 11;
constexpr std::size_t TimeSeparatorAt = 13;

char SingleCharacter(std::string_view utf8, char otherwise) {
    if (utf8.empty()) {
        return otherwise;
    }
    const auto character = ToCodePage(TakeUtf8(utf8).value_or(0));
    // Text left over after the first character means that the separator is longer than one, as in
    // ". ", so the default stands.
    return utf8.empty() ? character.value_or(otherwise) : otherwise;
}

/// The first conversion of a format, and the text between it and the second.
std::pair<char, std::string_view> FirstField(std::string_view format) {
    const std::size_t percent = format.find('%');
    // This skips flags and the E and O modifiers: "%-d.%m.%Y" gives 'd' and ".". Without any '%'
    // the search starts at npos and finds nothing either.
    const std::size_t letter = format.find_first_not_of("%-_0^EO", percent);
    if (letter == std::string_view::npos) {
        return {};
    }
    const std::string_view rest = format.substr(letter + 1);
    const std::size_t next = rest.find('%');
    return {format[letter], next == std::string_view::npos ? "" : rest.substr(0, next)};
}

std::string LocaleText(int category, nl_item item) {
    const locale_t locale = newlocale(category, "", nullptr);
    if (locale == nullptr) {
        return "";
    }
    // The text belongs to the locale object, so it is copied before that is freed.
    std::string text = nl_langinfo_l(item, locale);
    freelocale(locale);
    return text;
}

} // namespace

THostCountry CountryOf(std::string_view dateFormat, std::string_view timeFormat,
                       std::string_view thousands) {
    THostCountry country;
    const auto [field, separator] = FirstField(dateFormat == "%F" ? "%Y-%m-%d" : dateFormat);
    if (field == 'd' || field == 'e') {
        country.DateOrder = TDateOrder::DayFirst;
    } else if (field == 'y' || field == 'Y') {
        country.DateOrder = TDateOrder::YearFirst;
    }
    country.DateSeparator = SingleCharacter(separator, country.DateSeparator);
    // In "%p %I:%M" the text after the first field is the space behind the day half, not a time
    // separator.
    if (const auto [hours, between] = FirstField(timeFormat); hours != 'p' && hours != 'T') {
        country.TimeSeparator = SingleCharacter(between, country.TimeSeparator);
    }
    country.ThousandsSeparator = SingleCharacter(thousands, country.ThousandsSeparator);
    return country;
}

THostCountry HostCountry() {
    return CountryOf(LocaleText(LC_TIME_MASK, D_FMT), LocaleText(LC_TIME_MASK, T_FMT),
                     LocaleText(LC_NUMERIC_MASK, THOUSEP));
}

void PutCountry(std::span<Byte> block, const THostCountry& country) {
    std::ranges::fill(block.first(CountryBlockSize), 0);
    PutWord(block, DateOrderAt, static_cast<Word>(country.DateOrder));
    block[ThousandsSeparatorAt] = static_cast<Byte>(country.ThousandsSeparator);
    block[DateSeparatorAt] = static_cast<Byte>(country.DateSeparator);
    block[TimeSeparatorAt] = static_cast<Byte>(country.TimeSeparator);
}

} // namespace tavrolin
