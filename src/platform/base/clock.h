#pragma once

#include <chrono>

namespace tavrolin {

using TDuration = std::chrono::nanoseconds;
using TInstant = std::chrono::steady_clock::time_point;
using TWallTime = std::chrono::system_clock::time_point;

/// A date and a time of day in the local zone, with the full year.
struct DateTime {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Min = 0;
    int Sec = 0;

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

/// Where time comes from. The base class is the host's; tests wind one by hand.
class TClock {
public:
    virtual ~TClock() = default;

    virtual TInstant Now();
    virtual TWallTime WallTime();
    virtual void Sleep(TDuration duration);
};

/// Makes `clock` the program's clock; null goes back to the host's.
void SetClock(TClock* clock);

/// The monotonic clock, for every interval and time-out. Costs no system call.
TInstant Now();

/// The calendar's clock, which may jump.
TWallTime WallTime();

void Sleep(TDuration duration);

/// A moment as the local zone names it.
DateTime LocalDateTime(TWallTime time = WallTime());

} // namespace tavrolin
