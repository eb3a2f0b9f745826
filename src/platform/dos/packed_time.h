#pragma once

#include "platform/base/bytes.h"
#include "platform/base/clock.h"

namespace tavrolin {

/// A DOS packed date and time: the date in the high word, the time in the low one with seconds in
/// twos. Moments before 1980 or after 2107 become the nearest that fits.
Longint PackTime(const DateTime& time);

constexpr DateTime UnpackTime(Longint packed) {
    return {1980 + (packed >> 25 & 0x7F), packed >> 21 & 0x0F, packed >> 16 & 0x1F,
            packed >> 11 & 0x1F,          packed >> 5 & 0x3F,  (packed & 0x1F) * 2};
}

} // namespace tavrolin
