#pragma once

#include "support/drivers/app_driver.h"
#include "support/host/sandbox.h"

#include <string>

namespace tavrolin {

// Each of these answers the destination dialog, which must be on the screen, and whatever follows
// it, and returns the bytes that were printed. They can be used again and again in one run.

inline constexpr const char* EpsonPrinter = "Epson LQ compatible"; ///< has box characters
inline constexpr const char* HpPrinter = "HP Laser compatible";    ///< has none

/// What a job on a port begins with.
inline const std::string EpsonStart("\33@\33T\22\33W\0\33F\33-\0\0335", 15);
inline const std::string HpStart = "\33E\33(s10H\33(s12H\33&k0S\33(s0B\33&d@\33(s0S";

/// Needs `Box.AddPrinter(1)` before the program starts.
std::string PrintToPort(TAppDriver& app, const TSandbox& box, const char* printer = EpsonPrinter);
std::string PrintToTextFile(TAppDriver& app, const TSandbox& box);
std::string PrintToCodedFile(TAppDriver& app, const TSandbox& box,
                             const char* printer = EpsonPrinter);

} // namespace tavrolin
