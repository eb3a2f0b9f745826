#include "fuzz/fuzzer.h"
#include "scanstore/checksum.h"
#include "scanstore/scan_compare.h"
#include "support/scans/scan_tree.h"

namespace tavrolin {
namespace {

constexpr std::size_t DirRecSize = 25;
constexpr std::size_t FirstChildOffset = 8;
constexpr std::size_t NextSiblingOffset = 12;

/// Gives the header, and every directory record that a link leads to, a checksum that holds.
void MendChecksums(std::span<Byte> file) {
    if (file.size() < ScanHeaderSize) {
        return;
    }
    SetHeaderChecksum(file.first(ScanHeaderSize));
    std::vector<Longint> links = {GetLongint(file, 0)};
    for (std::size_t next = 0; next < links.size() && next < file.size(); ++next) {
        if (links[next] > 0 && links[next] + DirRecSize <= file.size()) {
            const auto record = file.subspan(links[next], DirRecSize);
            SetRecordChecksum(record);
            links.push_back(GetLongint(record, FirstChildOffset));
            links.push_back(GetLongint(record, NextSiblingOffset));
        }
    }
}

} // namespace

/// A walk meets no record twice, and a scan that can be compared at all equals itself.
void Fuzz(std::vector<Byte> input) {
    MendChecksums(input);
    TScanReader reader = ReaderOf(AsText(input));
    reader.CheckHeader();
    std::size_t bytes = 0;
    for (TScanWalker walk = reader.Walk(); walk.Next();) {
        bytes += DetailsSize + 1 + walk.Entry().Name.size();
        Require(bytes <= input.size());
    }

    TScanReader first = ReaderOf(AsText(input));
    TScanReader second = ReaderOf(AsText(input));
    TDifferenceList same;
    Require(!CompareScans(nullptr, same, first, second) || same.Count() == 0);

    TScanReader other = ReaderOf(ScanFileOf({{"A.TXT"}, {"DOS\\EDIT.COM"}, {"NEW\\"}}));
    TDifferenceList differences;
    std::ignore = CompareScans(nullptr, differences, first, other);
    for (const TDifference& difference : differences) {
        Require(difference.DirPath().ends_with('\\') || difference.Change.Kind > dfDeleted);
    }
}

} // namespace tavrolin
