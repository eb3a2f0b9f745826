/*
 * Builds a modal dialog from a text and an options word, whose low bits choose the title and whose
 * high byte chooses the buttons, and returns what running it gives.
 */
#include "platform/ui/message_box.h"

#include "platform/ui/button.h"
#include "platform/ui/desktop.h"
#include "platform/ui/dialog.h"
#include "platform/ui/static_text.h"

#include <bit>

namespace tavrolin {
namespace {

constexpr std::array Titles = {"Warning", "Error", "Information", "Confirm"};

struct TBoxButton {
    Word Flag;
    const char* Title;
    Word Command;
    Word HelpCtx;
};

// The order here is the order of the buttons from left to right.
constexpr std::array<TBoxButton, 4> Buttons = {{
    {mfYesButton, "~Y~es", cmYes, hcYesButton},
    {mfNoButton, "~N~o", cmNo, hcNoButton},
    {mfOKButton, "O~K~", cmOK, hcOkButton},
    {mfCancelButton, "Cancel", cmCancel, hcCancelButton},
}};

constexpr TPoint ButtonSize = {10, 2};
constexpr int ButtonGap = 2;

} // namespace

Word MessageBoxRect(TPoint size, std::string_view text, Word options) {
    // The button flags are multiples of 256, so the remainder by 4 depends on the kind alone.
    TDialog box(TRect::At({}, size), Titles[options % Titles.size()], hcMessageBox);
    box.Add<TStaticText>({3, 2, size.X - 2, size.Y - 3}, std::string(text));

    const int pitch = ButtonSize.X + ButtonGap;
    // Centres the row; the last button has no gap after it. Two buttons in a width of 40 give (40
    // - 24 + 2) / 2 = 9, with 9 cells left on the right too.
    int x = (size.X - std::popcount(HighByte(options)) * pitch + ButtonGap) / 2;
    for (const TBoxButton& button : Buttons) {
        if ((options & button.Flag) != 0) {
            box.Add<TButton>(TRect::At({x, size.Y - 3}, ButtonSize), button.Title, button.Command)
                .WithHelp(button.HelpCtx);
            x += pitch;
        }
    }
    return ModalHost().ExecView(box);
}

Word MessageBox(std::string_view text, Word options) {
    return MessageBoxRect({40, 9}, text, options);
}

} // namespace tavrolin
