/*
 * Sends each request for the time, and each sleep, through one replaceable clock pointer. It
 * starts at the host's clock, so it is never null.
 */
#include "platform/base/clock.h"

#include <ctime>
#include <thread>

namespace tavrolin {
namespace {

TClock HostClock;
TClock* Clock = &HostClock;

} // namespace

TInstant TClock::Now() {
    return std::chrono::steady_clock::now();
}

TWallTime TClock::WallTime() {
    return std::chrono::system_clock::now();
}

void TClock::Sleep(TDuration duration) {
    std::this_thread::sleep_for(duration);
}

void SetClock(TClock* clock) {
    // The clock is not owned: it must outlive its use here.
    Clock = clock != nullptr ? clock : &HostClock;
}

TInstant Now() {
    return Clock->Now();
}

TWallTime WallTime() {
    return Clock->WallTime();
}

void Sleep(TDuration duration) {
    Clock->Sleep(duration);
}

DateTime LocalDateTime(TWallTime time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 100 and 0 mean January 2000.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

} // namespace tavrolin
