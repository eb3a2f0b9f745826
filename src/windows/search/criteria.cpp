/*
 * Decides whether a scan, and then an entry in it, fits the search criteria. Both tests only read
 * their arguments, and an entry must pass the attribute, date, time and name tests together.
 */
#include "windows/search/criteria.h"

#include "platform/dos/packed_time.h"
#include "scanstore/file_names.h"

#include <tuple>

namespace tavrolin {
namespace {

// Tuples compare from the left, so the year decides before the month, and the month before the
// day.
auto DateKey(const DateTime& date) {
    return std::tuple(date.Year, date.Month, date.Day);
}

auto TimeKey(const DateTime& time) {
    return std::tuple(time.Hour, time.Min, time.Sec);
}

// Any must be dealt with by the caller, since here it would be treated as OnOrAfter.
bool Holds(TCondition condition, std::strong_ordering order) {
    return condition == TCondition::On     ? std::is_eq(order)
           : condition == TCondition::UpTo ? std::is_lteq(order)
                                           : std::is_gteq(order);
}

bool DateMatches(TCondition condition, const DateTime& date, Longint packed) {
    return condition == TCondition::Any ||
           Holds(condition, DateKey(UnpackTime(packed)) <=> DateKey(date));
}

// The time is judged apart from the date. With "on or after" 1 June and 12:00, an entry of 2 June
// at 09:00 fails.
bool TimeMatches(TCondition condition, const DateTime& time, Longint packed) {
    return condition == TCondition::Any ||
           Holds(condition, TimeKey(UnpackTime(packed)) <=> TimeKey(time));
}

// With Set = 0x01 and Clear = 0x02, 0x21 passes but 0x23 and 0x20 fail. Zero in both accepts every
// entry.
bool AttrMatches(TAttrChoice choice, Byte attr) {
    return (attr & choice.Set) == choice.Set && (attr & choice.Clear) == 0;
}

} // namespace

bool ScanInScope(const TSearchCriteriaRec& criteria, const TScanHeaderRec& header) {
    switch (criteria.Scope) {
    case TSearchScope::Drive:
        return header.Drive == criteria.Drive;
    case TSearchScope::DriveType:
        return header.DriveType == criteria.DriveType;
    default:
        return true;
    }
}

bool EntryMatches(const TSearchCriteriaRec& criteria, const TScanFileRec& entry) {
    return AttrMatches(criteria.AttrChoice, entry.Attr) &&
           DateMatches(criteria.DateCond, criteria.Date, entry.Time) &&
           TimeMatches(criteria.TimeCond, criteria.Time, entry.Time) &&
           MatchWildcard(criteria.Mask, entry.Name);
}

} // namespace tavrolin
