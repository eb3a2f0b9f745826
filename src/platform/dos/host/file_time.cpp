/*
 * Converts host times to packed local times, with a cache of zone offsets by day. PackFileTime
 * limits the time, adds the offset from ZoneOffset and splits the sum into a date and a time.
 */
#include "platform/dos/host/file_time.h"

#include "platform/dos/packed_time.h"

#include <algorithm>
#include <array>
#include <ctime>

namespace tavrolin {
namespace {

constexpr std::int64_t SecondsPerDay = 86400;
constexpr std::int64_t WellBefore1980 = 365 * SecondsPerDay;
constexpr std::int64_t WellAfter2107 = 140 * 365 * SecondsPerDay;

/// Asking the C library about every file would cost a tenth of a scan, so it is asked per day.
struct TDayOffset {
    std::int64_t Day = 0;
    int AtStart = 0;
    int AtEnd = 0;
};

std::array<TDayOffset, 4096> KnownDays;

int AskZoneOffset(std::time_t seconds) {
    std::tm local{};
    localtime_r(&seconds, &local);
    return static_cast<int>(local.tm_gmtoff);
}

int ZoneOffset(std::int64_t seconds) {
    const std::int64_t day = seconds / SecondsPerDay;
    // Days 4096 apart share a slot, and the later question replaces the earlier answer.
    TDayOffset& known = KnownDays[static_cast<std::size_t>(day) % KnownDays.size()];
    if (known.Day != day) {
        known = {day, AskZoneOffset(day * SecondsPerDay), AskZoneOffset((day + 1) * SecondsPerDay)};
    }
    // Different offsets at the two ends mean that the clock changes within the day, so the exact
    // second is asked about.
    return known.AtStart == known.AtEnd ? known.AtStart : AskZoneOffset(seconds);
}

} // namespace

Longint PackFileTime(std::int64_t seconds) {
    // The lower limit is day 365. Day 0, which marks an unused slot, is thus not looked up, and
    // the divisions below see no negative numbers.
    seconds = std::clamp(seconds, WellBefore1980, WellAfter2107);
    const std::int64_t local = seconds + ZoneOffset(seconds);
    const std::chrono::year_month_day date(
        std::chrono::sys_days(std::chrono::days(local / SecondsPerDay)));
    const auto second = static_cast<int>(local % SecondsPerDay);
    return PackTime({static_cast<int>(date.year()), static_cast<int>(unsigned{date.month()}),
                     static_cast<int>(unsigned{date.day()}), second / 3600, second / 60 % 60,
                     second % 60});
}

void ReloadTimeZone() {
    tzset();
    KnownDays.fill({});
}

} // namespace tavrolin
