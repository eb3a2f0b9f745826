#pragma once

#include "platform/base/bytes.h"

namespace tavrolin {

// The order of a date's parts.
inline constexpr Byte doMonthDayYear = 0;
inline constexpr Byte doDayMonthYear = 1;
inline constexpr Byte doYearMonthDay = 2;

/// How the user's country writes numbers, dates and times. Times always have 24 hours.
struct TCountryRec {
    Byte DateOrder = doMonthDayYear;
    char ThousandsSep = ',';
    char DateSep = '/';
    char TimeSep = ':';
};

inline TCountryRec CountryInfo;

/// Asks DOS for CountryInfo, once at start-up. When DOS refuses, nothing changes.
void ReadCountryInfo();

} // namespace tavrolin
