#pragma once

#include "platform/base/text.h"
#include "platform/ui/list_viewer.h"
#include "shell/printing/printer_set.h"

namespace tavrolin {

/// The printers of a set that somebody else owns, and who calls SetRange when their number changes.
class TPrinterListBox : public TListViewer {
public:
    TPrinterListBox(const TRect& bounds, TScrollBar& scrollBar, const TPrinterSet& printers)
        : TListViewer(bounds, 1, nullptr, &scrollBar), Printers(printers) {
        TListViewer::SetRange(printers.Count());
    }

    std::string GetText(int item) const override {
        const TPrinterRec& printer = Printers.At(item);
        return PadRight(printer.Name, ' ', MaxPrinterName) + " (" + printer.PortName() + ")";
    }

private:
    const TPrinterSet& Printers;
};

} // namespace tavrolin
