/*
 * Shows the introduction screen and the About box, which share their wording. The texts are held
 * as scrambled constants and turned back into plain strings where they are displayed. The
 * introduction draws its lines itself and ends on the first key or click, while the About box is
 * an ordinary dialog made of static texts and a button.
 */
#include "shell/introduction.h"

#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/dialog.h"
#include "platform/ui/static_text.h"
#include "shell/controls/commands.h"
#include "shell/controls/help_contexts.h"
#include "shell/scrambled_text.h"

namespace tavrolin {
namespace {

constexpr auto NameLine = Scrambled("Tavrolin 1.0");
constexpr auto PurposeLine = Scrambled("The disk cataloguer");
constexpr auto TasksLine = Scrambled("Scan, view, search, compare and undo");
constexpr auto CopyrightLine = Scrambled("Copyright (c) 2026 the Tavrolin authors");

class TIntroScreen : public TDialog {
public:
    // With no window flags set, the frame offers no moving or closing.
    TIntroScreen() : TDialog({0, 0, 50, 10}, "Introduction") { Flags = 0; }

    void Draw(TCanvas& canvas) const override {
        TDialog::Draw(canvas);
        WriteCentred(canvas, 2, DescrambleText(NameLine), clStaticText);
        WriteCentred(canvas, 4, DescrambleText(PurposeLine), clStaticText);
        WriteCentred(canvas, 6, DescrambleText(TasksLine), clStaticText);
        WriteCentred(canvas, 8, " Press any key or click a mouse button to start ", clInput);
    }

    void HandleEvent(TEvent& event) override {
        // A click on the status line arrives as a broadcast, so it needs its own test to count as
        // a click.
        if (event.What == evKeyDown || event.What == evMouseDown ||
            event.IsBroadcast(cmStatusLineClicked)) {
            EndModal(cmCancel);
            ClearEvent(event);
        }
    }

private:
    void WriteCentred(TCanvas& canvas, int row, std::string_view text, Byte color) const {
        // The 12 characters of NameLine in 50 columns start at (50 - 12) / 2 = 19. An odd
        // remainder is rounded down, leaving the spare column on the right.
        canvas.WriteStr({(Size.X - Length(text)) / 2, row}, text, GetColor(color));
    }
};

} // namespace

void ShowIntroduction() {
    // Has to outlive the dialog below, as the commands are disabled for its lifetime.
    const TSavedCommands commands{TCommandSet{}};
    TIntroScreen screen;
    ExecuteDialog(screen);
}

void ShowAbout() {
    TDialog dialog({0, 0, 44, 11}, "About Tavrolin", hcAboutDialog);
    // The leading \3 makes the static text centre its line.
    dialog.Add<TStaticText>({1, 2, 43, 3}, "\3" + DescrambleText(NameLine));
    dialog.Add<TStaticText>({1, 4, 43, 5}, "\3" + DescrambleText(PurposeLine));
    dialog.Add<TStaticText>({1, 6, 43, 7}, "\3" + DescrambleText(CopyrightLine));
    dialog.Add<TButton>({17, 8, 27, 10}, "O~k~", cmOK, bfDefault).WithHelp(hcOkButton);
    ExecuteDialog(dialog);
}

} // namespace tavrolin
