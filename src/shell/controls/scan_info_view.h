#pragma once

#include "platform/ui/view.h"
#include "scanstore/scan_header.h"

#include <array>
#include <string>

namespace tavrolin {

/// One of the four lines that describe a scan: a captioned value and perhaps a second one beside
/// it.
struct TScanInfoLine {
    std::string Caption;
    std::string Value;
    std::string SecondCaption;
    std::string SecondValue;
};

/// The columns before the second caption. On the screen the two colour marks count among them.
inline constexpr int ScanInfoLeftWidth = 33;

/// Drive and type; label and serial number; description; time and file name. A header whose RootPos
/// is 0 has no serial number and no time.
std::array<TScanInfoLine, 4> ScanInfoLines(const TScanHeaderRec& header);

/// Shows those lines for a header that its owner keeps, and may change.
class TScanInfoView : public TView {
public:
    TScanInfoView(const TRect& bounds, const TScanHeaderRec& header)
        : TView(bounds), Header(header) {}

    void Draw(TCanvas& canvas) const override;

private:
    const TScanHeaderRec& Header;
};

/// The "Compared Scans Information" dialog.
void ShowComparedScansInfo(const TScanHeaderRec& first, const TScanHeaderRec& second);

} // namespace tavrolin
