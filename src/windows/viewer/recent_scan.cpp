/*
 * Keeps the header of a viewed scan as an entry of the recent list, which can be stored, shown,
 * compared and opened again. Opening looks the scan up in the catalogue anew, since the entry may
 * outlast the scan's record.
 */
#include "windows/viewer/recent_scan.h"

#include "platform/base/text.h"
#include "platform/dos/path.h"
#include "scanstore/catalogue.h"
#include "scanstore/format.h"
#include "scanstore/messages.h"
#include "windows/viewer/open_scan.h"

namespace tavrolin {

TRecentScan::TRecentScan(TStream& stream) : Header(ReadScanHeader(stream, TChecksumTest::Skip)) {}

// The stream constructor reads only the header, so the type word must come first and be consumed
// before it.
void TRecentScan::Store(TStream& stream) const {
    stream.WriteWord(StreamType);
    stream.Write(EncodeScanHeader(Header));
}

std::string TRecentScan::GetText(int maxLength) const {
    const std::string time = FormatPackedDateTime(Header.ScanTime, fdDate | fdTime);
    return Copy(DriveLetter(Header.Drive) + (": " + time), 0, maxLength);
}

bool TRecentScan::Equals(const TRecentItem& other) const {
    const auto* scan = dynamic_cast<const TRecentScan*>(&other);
    return scan != nullptr && Header.IsSameScan(scan->Header);
}

bool TRecentScan::Open() const {
    const auto scan = Catalogue->FindRecord(Header);
    if (!scan) {
        MessageBoxSized(50, 9, "That scan is no longer in the catalogue !", mfError | mfOKButton);
        return false;
    }
    OpenScanView(*scan, true);
    // True says that the catalogue still has the scan, even if OpenScanView() returned null.
    return true;
}

} // namespace tavrolin
