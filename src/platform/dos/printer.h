#pragma once

#include "platform/base/bytes.h"

namespace tavrolin {

// Interrupt 17h takes the function in AH and the port (0 = LPT1) in DX, and leaves the status in
// AH. Printing is buffered: a failure shows in a later status, or when the job ends.

inline constexpr Byte PrintCharacter = 0x00; ///< the character is in AL
inline constexpr Byte GetPrinterStatus = 0x02;

// The status. A port with nothing attached has timed out.
inline constexpr Byte psTimedOut = 0x01;
inline constexpr Byte psIoError = 0x08;
inline constexpr Byte psSelected = 0x10;
inline constexpr Byte psOutOfPaper = 0x20;
inline constexpr Byte psNotBusy = 0x80;

/// Opens and closes the device LPT`port` (1 to 3), which ends its job: what is buffered is written,
/// or the spool command is run with the whole printout. Returns a DOS error when some of the job
/// did not get there. Either way the next job starts afresh. A job that was `cancelled` does not
/// wait for a busy printer.
[[nodiscard]] int EndPrintJob(int port, bool cancelled = false);

} // namespace tavrolin
