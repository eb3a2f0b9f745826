#include "shell/controls/scan_info_view.h"

#include "platform/base/code_page.h"
#include "platform/dos/packed_time.h"
#include "platform/dos/path.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/dialog.h"
#include "platform/ui/static_text.h"
#include "scanstore/drives.h"
#include "scanstore/format.h"
#include "shell/controls/help_contexts.h"

namespace tavrolin {

std::array<TScanInfoLine, 4> ScanInfoLines(const TScanHeaderRec& header) {
    const bool hasScan = header.RootPos != 0;
    const DateTime time = UnpackTime(header.ScanTime);
    return {{
        {"Scan of drive: ", std::string(1, header.Drive != 0 ? DriveLetter(header.Drive) : ' '),
         "Drive type : ", std::string(DriveTypeName(header.DriveType))},
        {"Volume label : ", header.Label,
         "Serial no. : ", hasScan ? FormatSerial(header.Serial) : ""},
        {"Description  : ", header.Description},
        {"Scanned      : ", hasScan ? FormatTime(time, false) + " " + FormatDate(time) : "",
         "File name  : ", header.FileName},
    }};
}

void TScanInfoView::Draw(TCanvas& canvas) const {
    TView::Draw(canvas);
    const TColorPair colors = GetColors(clStaticText, clLabelSelected);
    int row = 0;
    for (const TScanInfoLine& line : ScanInfoLines(Header)) {
        std::string text = line.Caption + ColorMark + line.Value + ColorMark;
        if (!line.SecondCaption.empty()) {
            text = PadRight(text, ' ', ScanInfoLeftWidth) + line.SecondCaption + ColorMark +
                   line.SecondValue;
        }
        canvas.Fill({0, row, Size.X, row + 1}, ' ', colors.Normal);
        canvas.MoveCStr({0, row++}, text, colors, ColorMark);
    }
}

void ShowComparedScansInfo(const TScanHeaderRec& first, const TScanHeaderRec& second) {
    TDialog dialog({0, 0, 68, 17}, "Compared Scans Information", hcComparedScansInfo);
    dialog.Add<TStaticText>({4, 2, 15, 3}, "First Scan:");
    dialog.Add<TScanInfoView>({3, 3, 65, 7}, first).WithOptions(ofFramed);
    dialog.Add<TStaticText>({4, 8, 16, 9}, "Second Scan:");
    dialog.Add<TScanInfoView>({3, 9, 65, 13}, second).WithOptions(ofFramed);
    dialog.Add<TButton>({20, 14, 48, 16}, "«~B~ack"_cp, cmCancel, bfDefault).WithHelp(hcBackButton);
    ExecuteDialog(dialog);
}

} // namespace tavrolin
