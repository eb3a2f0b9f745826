/*
 * Orders the files of a directory and formats each as a line of text. FormatFileLine() and
 * FileLineWidth() must change together, as the file list derives its columns from the computed
 * width and not from the lines themselves.
 */
#include "windows/viewer/scan_files.h"

#include "platform/base/text.h"
#include "platform/dos/path.h"
#include "scanstore/file_names.h"
#include "scanstore/format.h"

#include <compare>

namespace tavrolin {
namespace {

constexpr int FirstLimit = 100;
constexpr int LimitStep = 50;

constexpr int NameWidth = 12;
constexpr int SizeWidth = 11;
constexpr int TimeWidth = 14;
constexpr int AttrWidth = 4;

std::strong_ordering CompareBy(int key, const TScanFileRec& a, const TScanFileRec& b) {
    switch (key) {
    case fkName:
        return a.Name <=> b.Name;
    case fkExtension:
        return SplitNameExt(a.Name).Ext <=> SplitNameExt(b.Name).Ext;
    case fkSize:
        return a.Size <=> b.Size;
    case fkTime:
        // From 2044 on, a packed time has its sign bit set.
        return static_cast<std::uint32_t>(a.Time) <=> static_cast<std::uint32_t>(b.Time);
    default:
        return a.Attr <=> b.Attr;
    }
}

} // namespace

TScanFileCollection::TScanFileCollection(const TViewOptionsRec& options)
    : TTruncating(FirstLimit, LimitStep) {
    SetSort(options.SortKey, options.Ascending);
}

// A tie on the sort key is broken by the keys from fkName to fkAttr in turn, so files rank as
// equal only when they agree in all of them. Descending order reverses the tie-breakers as well:
// by size, A.TXT and B.TXT of 100 bytes each then come out as B.TXT, A.TXT.
int TScanFileCollection::Compare(const TScanFileRec& a, const TScanFileRec& b) const {
    std::strong_ordering order = CompareBy(SortKey(), a, b);
    for (int key = fkName; std::is_eq(order) && key <= fkAttr; ++key) {
        order = CompareBy(key, a, b);
    }
    const int sign = std::is_gt(order) - std::is_lt(order);
    return Ascending() ? sign : -sign;
}

std::string FormatFileLine(const TScanFileRec& file, const TViewOptionsRec& options) {
    const TSplitPath name = FSplit(file.Name);
    // The padding to 8 and 4 makes up NameWidth, so the fields that follow line up.
    std::string line = FormatStr("%-8s%-4s", {name.Name, name.Ext});
    if ((options.ShownFields & ffSize) != 0) {
        line += ' ' + FormatNumber(file.Size, SizeWidth);
    }
    if ((options.ShownFields & ffTime) != 0) {
        line += ' ' + FormatPackedDateTime(file.Time, fdDate | fdTime);
    }
    if ((options.ShownFields & ffAttr) != 0) {
        line += ' ' + AttrLetters(file.Attr);
    }
    // Lower case applies to the finished line, including the attribute letters.
    return options.FilesUpperCase ? line : LowerCase(line);
}

int FileLineWidth(const TViewOptionsRec& options) {
    const auto ifShown = [&](Byte field, int width) {
        // The 1 is the blank before a field. All three fields give 12 + 12 + 15 + 5 = 44 columns,
        // the size alone 24.
        return (options.ShownFields & field) != 0 ? 1 + width : 0;
    };
    return NameWidth + ifShown(ffSize, SizeWidth) + ifShown(ffTime, TimeWidth) +
           ifShown(ffAttr, AttrWidth);
}

} // namespace tavrolin
