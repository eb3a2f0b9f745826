#pragma once

#include "platform/base/bytes.h"
#include "platform/base/clock.h"
#include "scanstore/scan_header.h"

#include <cstdint>
#include <string>

namespace tavrolin {

// Where values become text for the screen and the printer, in the way of CountryInfo.

/// "1,234,567", padded on the left with blanks to `width`.
std::string FormatNumber(std::int64_t value, int width = 0);

/// Day, month and year, two digits each. Empty when the country's date order is unknown.
std::string FormatDate(const DateTime& time);

/// "14:05", or "14:05:09" with seconds.
std::string FormatTime(const DateTime& time, bool seconds);

/// How a date and a time are to be typed: "MM/DD/YY format" and "HH:MM:SS format". The first is
/// empty when the country's date order is unknown.
std::string DateLayoutText();
std::string TimeLayoutText();

// The parts that FormatPackedDateTime shows.
inline constexpr Word fdDate = 0x01;
inline constexpr Word fdTime = 0x02;    ///< hours and minutes
inline constexpr Word fdSeconds = 0x04; ///< only together with fdTime
inline constexpr Word fdAll = fdDate | fdTime | fdSeconds;

/// The chosen parts of a packed date and time, with a blank between date and time.
std::string FormatPackedDateTime(Longint packed, Word parts);

/// "ARSH" for archive, read-only, system and hidden, with a middle dot for each that is not set.
std::string AttrLetters(Byte attr);

/// A volume serial number: "1A2B-3C4D".
std::string FormatSerial(Longint serial);

/// A scan in one line: drive, type, label, date, time and description.
std::string CatalogueEntryText(const TScanHeaderRec& header);

} // namespace tavrolin
