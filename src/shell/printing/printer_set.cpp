#include "shell/printing/printer_set.h"

#include "platform/base/text.h"
#include "platform/streams/objects.h"

namespace tavrolin {
namespace {

constexpr Word PrinterStreamType = 1000;
constexpr Word FilePrinterStreamType = 1002;
constexpr int DefaultTimeOut = 15;

void RequireType(TStream& stream, Word type) {
    if (!ExpectType(stream, type)) {
        stream.MarkCorrupt();
    }
}

} // namespace

TPrinterSet::TPrinterSet() : TSortedCollection(MaxPrinters, 0) {
    Duplicates = true;
    Insert({"Epson LQ compatible", 1, DefaultTimeOut, true, PresetCodes(TPreset::Epson)});
    Insert({"HP Laser compatible", 1, DefaultTimeOut, false, PresetCodes(TPreset::HpLaser)});
}

TPrinterSet::TPrinterSet(TStream& stream) : TSortedCollection(MaxPrinters, 0) {
    Selected = static_cast<std::int16_t>(stream.ReadWord());
    const int destination = stream.ReadByte();
    RequireType(stream, FilePrinterStreamType);
    stream.ReadStr();
    FilePrinter = ReadPrinter(stream);

    const int count = LoadCounts(stream);
    if (count > MaxPrinters || Selected < NoPrinter || Selected >= count ||
        destination > dnCodedFile) {
        stream.MarkCorrupt();
        return;
    }
    Destination = static_cast<TDestination>(destination);
    while (Count() < count) {
        RequireType(stream, PrinterStreamType);
        AtInsert(Count(), ReadPrinter(stream));
    }
    Duplicates = stream.ReadByte() != 0;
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
