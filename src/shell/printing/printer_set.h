#pragma once

#include "platform/streams/collection.h"
#include "shell/printing/printer_rec.h"

namespace tavrolin {

enum TDestination { dnPrinter, dnTextFile, dnCodedFile };

inline constexpr int MaxPrinters = 5;
inline constexpr int NoPrinter = -1;

/// The configured printers, by name and port, and where printouts go.
class TPrinterSet : public TSortedCollection<TPrinterRec> {
public:
    static constexpr Word StreamType = 1001;

    /// The two printers of a new installation, with neither selected.
    TPrinterSet();
    /// Fails the stream only where it cannot be read on. A selection or destination out of range
    /// becomes none or the printer; absent printers, and those beyond five, are left out. A set
    /// without printers always has room for five, and any set keeps printers alike.
    explicit TPrinterSet(TStream& stream);
    void Store(TStream& stream) const;

    int Selected = NoPrinter;
    TDestination Destination = dnPrinter;
    /// The set-up of printouts that go to a file.
    TPrinterRec FilePrinter = {.BoxChars = true};

    bool HasRoom() const { return Count() < MaxPrinters && (Count() < Limit() || Delta() > 0); }

    int Compare(const TPrinterRec& a, const TPrinterRec& b) const override;

private:
    /// What a stored set holds before its printers.
    struct THead;
    static THead ReadHead(TStream& stream);
    TPrinterSet(TStream& stream, const THead& head);
};

inline TPrinterSet PrinterSet;

/// Replaces PrinterSet with a stored one. It stays as it is when the stream fails, or has failed.
void LoadPrinterSet(TStream& stream);
void StorePrinterSet(TStream& stream);

} // namespace tavrolin
