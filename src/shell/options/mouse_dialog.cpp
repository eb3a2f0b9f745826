/*
 * Shows a modal dialog for two globals, DoubleDelay and MouseReverse. The controls are loaded from
 * them before the dialog runs and written back unless it is cancelled, so moving the bar has no
 * effect on the mouse until then.
 */
#include "shell/options/mouse_dialog.h"

#include "platform/terminal/mouse.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/cluster.h"
#include "platform/ui/dialog.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/static_text.h"
#include "shell/controls/help_contexts.h"

namespace tavrolin {

void EditMouseOptions() {
    TDialog dialog({0, 0, 55, 11}, "Mouse Options", hcMouseDialog);
    auto& speed = dialog.Add<TScrollBar>({24, 3, 51, 4})
                      .WithOptions(ofSelectable | ofFirstClick)
                      .WithHelp(hcDoubleClickSpeed);
    dialog.Add<TLabel>({23, 2, 51, 3}, "Fast       Medium      Slow", speed);
    dialog.Add<TLabel>({2, 3, 24, 4}, "~D~ouble click speed", speed);
    auto& reverse = dialog.Add<TCheckBoxes>({24, 5, 51, 6}, {"~R~everse mouse buttons"})
                        .WithHelp(hcReverseButtons);
    dialog.Add<TLabel>({2, 5, 24, 6}, "Button orientation", reverse);
    dialog.Add<TButton>({13, 8, 25, 10}, "O~k~", cmOK, bfDefault).WithHelp(hcOkButton);
    dialog.Add<TButton>({30, 8, 42, 10}, "Cancel", cmCancel).WithHelp(hcCancelButton);

    // The current interval comes first, then the ends of the bar: 3 ticks lie under "Fast" and 18
    // under "Slow".
    speed.SetParams(DoubleDelay, ShortestDoubleDelay, LongestDoubleDelay);
    speed.Select();
    // The cluster holds its boxes as bits, and this single box is bit 0.
    reverse.SetData(MouseReverse ? 1 : 0);
    if (ExecuteDialog(dialog) != cmCancel) {
        DoubleDelay = static_cast<Word>(speed.GetValue());
        MouseReverse = reverse.GetData() != 0;
    }
}

} // namespace tavrolin
