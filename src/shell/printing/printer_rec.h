#pragma once

#include "platform/streams/stream.h"
#include "shell/printing/printer_codes.h"

namespace tavrolin {

inline constexpr int MaxPrinterName = 30;
inline constexpr int MaxPrinterPort = 3;
inline constexpr int MaxPrinterTimeOut = 999;

/// How one printer is set up.
struct TPrinterRec {
    std::string Name = {};
    int Port = 1;          ///< 1 is LPT1
    int TimeOut = 1;       ///< the longest wait while it is busy, in seconds
    bool BoxChars = false; ///< it can print the box-drawing characters
    TPrinterCodes Codes = {};

    /// "LPT1"
    std::string PortName() const { return "LPT" + std::to_string(Port); }

    friend bool operator==(const TPrinterRec&, const TPrinterRec&) = default;
};

void WritePrinter(TStream& stream, const TPrinterRec& printer);
/// A port that no printer can have becomes the default one. Any time-out is taken.
TPrinterRec ReadPrinter(TStream& stream);

} // namespace tavrolin
