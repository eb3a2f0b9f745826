/*
 * Turns numbers, dates, attributes and scan headers into text. The separators and the order of a
 * date are read from CountryInfo at each call, so a changed setting shows in the next text that is
 * made. Packed times are unpacked first and then go through FormatDate and FormatTime, which the
 * catalogue line uses as well.
 */
#include "scanstore/format.h"

#include "platform/base/code_page.h"
#include "platform/base/text.h"
#include "platform/dos/packed_time.h"
#include "platform/dos/path.h"
#include "platform/dos/search.h"
#include "scanstore/country.h"
#include "scanstore/drives.h"

namespace tavrolin {
namespace {

constexpr int DigitsInGroup = 3;
constexpr int DriveTypeWidth = 12;

/// The last two digits of a value that is not negative.
std::string TwoDigits(int value) {
    // Higher digits are dropped, so a year of 1999 gives "99" and one of 2005 gives "05".
    return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

// Takes texts rather than numbers, because DateLayoutText passes "DD", "MM" and "YY" through it.
// The layout shown to the user thus keeps the same order as the dates.
std::string JoinDate(const std::string& day, const std::string& month, const std::string& year) {
    const char separator = CountryInfo.DateSep;
    switch (CountryInfo.DateOrder) {
    case doMonthDayYear:
        return month + separator + day + separator + year;
    case doDayMonthYear:
        return day + separator + month + separator + year;
    case doYearMonthDay:
        return year + separator + month + separator + day;
    default:
        return {};
    }
}

} // namespace

std::string FormatNumber(std::int64_t value, int width) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Works from the right, so that an insertion does not shift the places still to come:
    // "1234567" gets its separators at 4 and then at 1. Stopping above firstDigit keeps one from
    // landing in front of the number or right behind a minus sign, as in "-123,456".
    for (int at = Length(text) - DigitsInGroup; at > firstDigit; at -= DigitsInGroup) {
        text.insert(at, 1, CountryInfo.ThousandsSep);
    }
    return PadLeft(text, ' ', width);
}

std::string FormatDate(const DateTime& time) {
    return JoinDate(TwoDigits(time.Day), TwoDigits(time.Month), TwoDigits(time.Year));
}

std::string DateLayoutText() {
    const std::string layout = JoinDate("DD", "MM", "YY");
    return layout.empty() ? "" : layout + " format";
}

std::string TimeLayoutText() {
    return FormatStr("HH%cMM%cSS format", {CountryInfo.TimeSep, CountryInfo.TimeSep});
}

std::string FormatTime(const DateTime& time, bool seconds) {
    const std::string text = TwoDigits(time.Hour) + CountryInfo.TimeSep + TwoDigits(time.Min);
    return seconds ? text + CountryInfo.TimeSep + TwoDigits(time.Sec) : text;
}

std::string FormatPackedDateTime(Longint packed, Word parts) {
    const DateTime time = UnpackTime(packed);
    std::string text = (parts & fdDate) != 0 ? FormatDate(time) : "";
    if ((parts & fdTime) != 0) {
        // The blank depends on the text and not on fdDate, so a date that came out empty leaves
        // none in front of the time.
        text += (text.empty() ? "" : " ") + FormatTime(time, (parts & fdSeconds) != 0);
    }
    return text;
}

std::string AttrLetters(Byte attr) {
    const auto letter = [attr](Byte bit, char shown) {
        return (attr & bit) != 0 ? shown : Glyph(U'·');
    };
    return {letter(faArchive, 'A'), letter(faReadOnly, 'R'), letter(faSystem, 'S'),
            letter(faHidden, 'H')};
}

std::string FormatSerial(Longint serial) {
    // The cast to Word cuts off all but the low 16 bits, including the sign bits that the shift
    // brings in for a negative serial. 0x1A2B3C4D is split into 0x1A2B and 0x3C4D.
    return FormatStr("%04x-%04x", {static_cast<Word>(serial >> 16), static_cast<Word>(serial)});
}

std::string CatalogueEntryText(const TScanHeaderRec& header) {
    const DateTime time = UnpackTime(header.ScanTime);
    // The brackets count towards the padded width, so the labels line up when entries are listed
    // below each other.
    const std::string type = '[' + DriveTypeName(header.DriveType) + ']';
    return FormatStr("%c:%s %s %s %s %s",
                     {DriveLetter(header.Drive), PadRight(type, ' ', DriveTypeWidth), header.Label,
                      FormatDate(time), FormatTime(time, false), header.Description});
}

} // namespace tavrolin
