/*
 * Packs a date and time into the 32-bit DOS form, whose seven year bits reach from 1980 to 2107.
 */
#include "platform/dos/packed_time.h"

namespace tavrolin {

Longint PackTime(const DateTime& time) {
    constexpr DateTime earliest = {1980, 1, 1, 0, 0, 0};
    constexpr DateTime latest = {2107, 12, 31, 23, 59, 59};
    const DateTime& held = time.Year < earliest.Year ? earliest
                           : time.Year > latest.Year ? latest
                                                     : time;
    // Halving fits the seconds into five bits: 59 is stored as 29 and unpacks as 58.
    return (held.Year - earliest.Year) << 25 | held.Month << 21 | held.Day << 16 | held.Hour << 11 |
           held.Min << 5 | held.Sec / 2;
}

} // namespace tavrolin
