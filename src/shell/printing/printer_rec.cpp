/*
 * Stores and loads one printer as bare fields, with no tags and no count of codes, so both
 * functions must keep the same order and widths.
 */
#include "shell/printing/printer_rec.h"

namespace tavrolin {

void WritePrinter(TStream& stream, const TPrinterRec& printer) {
    stream.WriteStr(printer.Name);
    stream.WriteByte(static_cast<Byte>(printer.Port));
    stream.WriteWord(static_cast<Word>(printer.TimeOut));
    stream.WriteByte(printer.BoxChars ? 1 : 0);
    for (const std::string& code : printer.Codes) {
        stream.WriteStr(code);
    }
}

TPrinterRec ReadPrinter(TStream& stream) {
    TPrinterRec printer;
    printer.Name = stream.ReadStr();
    printer.Port = stream.ReadByte();
    printer.TimeOut = stream.ReadWord();
    printer.BoxChars = stream.ReadByte() != 0;
    for (std::string& code : printer.Codes) {
        code = stream.ReadStr();
    }
    // A stored 0 or 7 becomes 1, so PortName never names a port outside LPT1 to LPT3.
    if (printer.Port < 1 || printer.Port > MaxPrinterPort) {
        printer.Port = TPrinterRec{}.Port;
    }
    return printer;
}

} // namespace tavrolin
