#pragma once

#include "platform/dos/interrupts.h"

#include <functional>

namespace tavrolin {

enum class TSysErrorAnswer { Retry, Cancel };

/// Asked about every critical error: its code (0 to 15) and its drive (0 = A, 255 for none).
/// It runs inside the failing call and must not call DOS. Until it is set, the answer is Cancel.
extern std::function<TSysErrorAnswer(int errorCode, int drive)> SysErrorFunc;

/// Hook and unhook the platform's critical-error handler, which asks SysErrorFunc and makes a
/// cancelled call fail with DOS error 19 plus the code. Unhooked, such calls fail without asking.
void InitSysError();
void DoneSysError();

// The raw vector, interrupt 24h. A handler finds the flags below in AH, the drive (0 = A) in AL,
// the code in the low byte of DI and the device's header at BP:SI.

inline constexpr Byte ceWrite = 0x01;
inline constexpr Byte ceAreaMask = 0x06;
inline constexpr Byte ceFailAllowed = 0x08;
inline constexpr Byte ceRetryAllowed = 0x10;
inline constexpr Byte ceIgnoreAllowed = 0x20;
inline constexpr Byte ceNotDisk = 0x80;

/// Answers, left in AL. Fail makes the call end with errFailOnInt24. A handler may instead end the
/// call itself, by setting the carry flag and leaving a DOS error in AX.
inline constexpr Byte caIgnore = 0;
inline constexpr Byte caRetry = 1;
inline constexpr Byte caFail = 3;

using TInterruptHandler = void (*)(Registers& registers);

/// Null while nothing is hooked.
TInterruptHandler GetCriticalErrorVector();
void SetCriticalErrorVector(TInterruptHandler handler);

/// The attribute word of the device header at an address. Disks have theirs at BP:SI = 0:0; every
/// other header is a character device's.
Word DeviceAttributes(Word segment, Word offset);
inline constexpr Word daCharacterDevice = 0x8000;

enum class TAccess { Read, Write };

/// Reports an error on a drive (1 = A) through the vector, as a DOS call does. Returns errNone to
/// retry, or else the DOS error that the call ends with.
int RaiseCriticalError(int errorCode, int drive, TAccess access);

} // namespace tavrolin
