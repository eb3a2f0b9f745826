#pragma once

#include "platform/ui/validator.h"

#include <array>
#include <string>
#include <string_view>

namespace tavrolin {

/// A printer's control codes, in the order in which they are shown and stored.
enum TPrinterCode {
    pcReset1,
    pcReset2,
    pcReset3,
    pcBeforePrinting,
    pcAfterPrinting,
    pcFormFeed,
    pc10Cpi,
    pc12Cpi,
    pcCondensedOn,
    pcCondensedOff,
    pcExpandedOn,
    pcExpandedOff,
    pcBoldOn,
    pcBoldOff,
    pcUnderlineOn,
    pcUnderlineOff,
    pcItalicOn,
    pcItalicOff,
    PrinterCodeCount
};

/// Each code as the user writes it, such as `27,#45,'x'`; empty where the printer has none.
using TPrinterCodes = std::array<std::string, PrinterCodeCount>;

enum class TPreset { None, Epson, HpLaser };

TPrinterCodes PresetCodes(TPreset preset);

std::string CodeLabel(int code);

/// The bytes that a code text stands for. An empty entry ends the list.
std::string ParsePrinterCodes(std::string_view text);

/// Accepts lists of numbers from 0 to 255, "#" with hexadecimal digits, and quoted characters.
class TPrinterCodeValidator : public TValidator {
public:
    bool IsValid(std::string_view text) const override;
    void Error() const override;
};

} // namespace tavrolin
