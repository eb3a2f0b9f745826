#pragma once

#include "platform/dpmi/conventional_memory.h"

namespace tavrolin {

// The protected-mode program's own handler of interrupt 24h.

/// What DOS says about a critical error.
struct CritErrReport {
    bool IsWrite = false;
    bool IsBlockDevice = false;
    bool FailAllowed = false;
    bool RetryAllowed = false;
    bool IgnoreAllowed = false;
    Byte Drive = 0; ///< 0 = A; only for a block device
    Byte ErrorCode = 0;
    Byte Area = 0; ///< 0 DOS, 1 allocation table, 2 directory, 3 data
    TFarPointer DeviceHeader;
};

/// Gives the answer for DOS, such as caRetry. It runs inside the failing call and must not call
/// DOS.
using TCritErrCallback = Byte (*)(const CritErrReport& report);

/// Takes the vector, until RemoveCritHandler or the end of the program. Installing again only
/// replaces the callback. False without a callback.
[[nodiscard]] bool InstallCritHandler(TCritErrCallback callback);

/// Gives the vector back, if it was taken.
void RemoveCritHandler();

} // namespace tavrolin
