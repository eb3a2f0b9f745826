/*
 * Builds a tabbed dialog with one input line per printer code and copies the texts back on OK. The
 * code's index decides its page and row, and the array of input pointers keeps the same order for
 * the way back.
 */
#include "shell/printing/codes_dialog.h"

#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/dialog.h"
#include "platform/ui/input_line.h"
#include "platform/ui/static_text.h"
#include "shell/controls/help_contexts.h"
#include "shell/controls/tab_view.h"

#include <algorithm>

namespace tavrolin {
namespace {

constexpr int CodesPerPage = 6;
constexpr int MaxCodeText = 43;

// Six codes fill a page, on every second row from 1. Code 8 goes to page 1, row 2 * 2 + 1 = 5. A
// change in the order of codes therefore moves them between the tabs.
const TInputLine& AddCodeInput(TTabView& tabs, int code, const std::string& text) {
    const int page = code / CodesPerPage;
    const int row = 2 * (code % CodesPerPage) + 1;
    auto input = std::make_unique<TInputLine>(TRect{17, row, 62, row + 1}, MaxCodeText,
                                              std::make_unique<TPrinterCodeValidator>());
    TInputLine& line = *input;
    line.Options |= ofValidate;
    line.SetData(text);
    // The reference `line` stays good after the move, since just the ownership passes on.
    tabs.AddToPage(page, std::move(input));
    tabs.AddToPage(page,
                   std::make_unique<TLabel>(TRect{0, row, 17, row + 1}, CodeLabel(code), line));
    return line;
}

} // namespace

void EditPrinterCodes(TPrinterCodes& codes) {
    TDialog dialog({0, 0, 70, 21}, "Printer Codes", hcPrinterCodes);
    auto& tabs =
        dialog.Add<TTabView>({2, 1, 68, 18}, {"~G~eneral", "~P~itches", "~S~tyles"}, 13, 2, 2);
    std::array<const TInputLine*, PrinterCodeCount> inputs{};
    for (int code = 0; code < PrinterCodeCount; ++code) {
        inputs[code] = &AddCodeInput(tabs, code, codes[code]);
    }
    dialog.Add<TButton>({17, 18, 31, 20}, "~O~k", cmOK, bfDefault).WithHelp(hcOkButton);
    dialog.Add<TButton>({39, 18, 53, 20}, "~C~ancel", cmCancel).WithHelp(hcCancelButton);

    if (ExecuteDialog(dialog) == cmOK) {
        std::ranges::transform(inputs, codes.begin(), &TInputLine::GetData);
    }
}

} // namespace tavrolin
