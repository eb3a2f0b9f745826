/*
 * Keeps the printers in order and moves the whole set to and from a stream. Loading takes the
 * head, then the printers it counts, then a last byte, in the order in which Store writes them,
 * and repairs values that are out of range.
 */
#include "shell/printing/printer_set.h"

#include "platform/base/text.h"
#include "platform/streams/objects.h"

#include <optional>

namespace tavrolin {
namespace {

constexpr Word PrinterStreamType = 1000;
constexpr Word FilePrinterStreamType = 1002;
constexpr int DefaultTimeOut = 15;

} // namespace

// Selected and Destination are held as read; the loading constructor checks them.
struct TPrinterSet::THead {
    int Selected = NoPrinter;
    int Destination = dnPrinter;
    std::optional<TPrinterRec> FilePrinter;
    int Count = 0;
    int Limit = 0;
    int Delta = 0;
};

TPrinterSet::TPrinterSet() : TSortedCollection(MaxPrinters, 0) {
    Duplicates = true;
    Insert({"Epson LQ compatible", 1, DefaultTimeOut, true, PresetCodes(TPreset::Epson)});
    Insert({"HP Laser compatible", 1, DefaultTimeOut, false, PresetCodes(TPreset::HpLaser)});
}

TPrinterSet::THead TPrinterSet::ReadHead(TStream& stream) {
    THead head;
    // NoPrinter is stored as the word 65535, and the signed 16-bit cast turns it back into -1.
    head.Selected = static_cast<std::int16_t>(stream.ReadWord());
    head.Destination = stream.ReadByte();
    if (ExpectType(stream, FilePrinterStreamType)) {
        // Steps over the file name, which must be read to reach the printer behind it.
        stream.ReadStr();
        head.FilePrinter = ReadPrinter(stream);
    }
    head.Count = stream.ReadWord();
    head.Limit = stream.ReadWord();
    head.Delta = stream.ReadWord();
    return head;
}

// The base class needs Delta when it is constructed, so the head is read first and passed on.
TPrinterSet::TPrinterSet(TStream& stream) : TPrinterSet(stream, ReadHead(stream)) {}

TPrinterSet::TPrinterSet(TStream& stream, const THead& head)
    : TSortedCollection(MaxPrinters, head.Delta) {
    FilePrinter = head.FilePrinter.value_or(FilePrinter);
    // The selection follows its printer, and is lost with it.
    for (int index = 0; index < head.Count && stream.Ok(); ++index) {
        if (!ExpectType(stream, PrinterStreamType)) {
            continue;
        }
        TPrinterRec printer = ReadPrinter(stream);
        // The printer has been read by now even if there is no room, so the stream stands at the
        // next one.
        if (Count() < MaxPrinters) {
            // If the first of three is absent and Selected was 2, the third lands at 1 and
            // Selected becomes 1. Appending rather than sorting keeps such positions true.
            Selected = index == head.Selected ? Count() : Selected;
            AtInsert(Count(), std::move(printer));
        }
    }
    SetLimit(head.Limit);
    // Without room for one printer nothing could ever be printed.
    if (Count() == 0 && !HasRoom()) {
        SetLimit(MaxPrinters);
    }
    if (head.Destination <= dnCodedFile) {
        Destination = static_cast<TDestination>(head.Destination);
    }
    // A set that refused a printer like one it holds would lose a printer just added, unseen.
    stream.ReadByte();
    Duplicates = true;
}

void TPrinterSet::Store(TStream& stream) const {
    stream.WriteWord(static_cast<Word>(Selected));
    stream.WriteByte(static_cast<Byte>(Destination));
    stream.WriteWord(FilePrinterStreamType);
    stream.WriteStr(""); // The file's name, which lasts only as long as a job.
    WritePrinter(stream, FilePrinter);

    StoreCounts(stream);
    for (const TPrinterRec& printer : *this) {
        stream.WriteWord(PrinterStreamType);
        WritePrinter(stream, printer);
    }
    stream.WriteByte(Duplicates ? 1 : 0);
}

int TPrinterSet::Compare(const TPrinterRec& a, const TPrinterRec& b) const {
    // Case is ignored, so "Epson" and "EPSON" on one port compare as equal.
    const int byName = UpperCase(a.Name).compare(UpperCase(b.Name));
    return byName != 0 ? byName : a.Port - b.Port;
}

void LoadPrinterSet(TStream& stream) {
    if (const auto loaded = Get<TPrinterSet>(stream)) {
        PrinterSet = *loaded;
    }
}

void StorePrinterSet(TStream& stream) {
    Put(stream, PrinterSet);
}

} // namespace tavrolin
