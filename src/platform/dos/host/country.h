#pragma once

#include "platform/base/bytes.h"

#include <span>
#include <string_view>

namespace tavrolin {

enum class TDateOrder : Word { MonthFirst, DayFirst, YearFirst };

struct THostCountry {
    TDateOrder DateOrder = TDateOrder::MonthFirst;
    char ThousandsSeparator = ',';
    char DateSeparator = '/';
    char TimeSeparator = ':';

    friend bool operator==(const THostCountry&, const THostCountry&) = default;
};

/// Reads a locale's strftime formats and its thousands separator, all UTF-8. A separator that is
/// not one character of code page 437 keeps its default.
THostCountry CountryOf(std::string_view dateFormat, std::string_view timeFormat,
                       std::string_view thousands);

/// The settings of the locale that the environment names.
THostCountry HostCountry();

inline constexpr std::size_t CountryBlockSize = 34;

/// Fills the block of DOS function 38h.
void PutCountry(std::span<Byte> block, const THostCountry& country);

} // namespace tavrolin
