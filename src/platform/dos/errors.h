#pragma once

#include <utility>

namespace tavrolin {

// DOS error codes, as far as the program tells them apart.
inline constexpr int errNone = 0;
inline constexpr int errInvalidFunction = 1;
inline constexpr int errFileNotFound = 2;
inline constexpr int errPathNotFound = 3;
inline constexpr int errTooManyOpenFiles = 4;
inline constexpr int errAccessDenied = 5;
inline constexpr int errInvalidHandle = 6;
inline constexpr int errNotEnoughMemory = 8;
inline constexpr int errInvalidDrive = 15;
inline constexpr int errCurrentDirectory = 16;
inline constexpr int errNotSameDevice = 17;
inline constexpr int errNoMoreFiles = 18;
inline constexpr int errWriteProtected = 19;
inline constexpr int errDriveNotReady = 21;
inline constexpr int errWriteFault = 29;
inline constexpr int errReadFault = 30;
inline constexpr int errSharingViolation = 32;
inline constexpr int errLockViolation = 33;
inline constexpr int errDiskFull = 39;
inline constexpr int errFailOnInt24 = 83;

/// Not DOS's: the program's own refusal of a file that is no longer what it was.
inline constexpr int errFileChanged = 0x100;

/// The outcome of the last FindFirst or FindNext.
inline int DosError = errNone;

/// The pending I/O result: an error that a service left for its caller to report.
inline int InOutRes = errNone;

/// Takes the pending I/O result.
inline int IOResult() {
    return std::exchange(InOutRes, errNone);
}

/// The drive (1 = A) that failed last, or 0. A missing or forbidden file is no failure of its
/// drive.
inline int FailedDrive = 0;

} // namespace tavrolin
