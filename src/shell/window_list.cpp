/*
 * Shows the desktop's windows sorted by title in a modal dialog and selects the one picked there.
 * ShowWindowList takes one sorted vector, fills the dialog's list from it and uses the list's
 * focused index on the same vector. That vector must stay unchanged while the dialog runs, or the
 * index would name another window.
 */
#include "shell/window_list.h"

#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/dialog.h"
#include "platform/ui/static_text.h"
#include "shell/controls/help_contexts.h"
#include "shell/controls/pick_list_box.h"

#include <algorithm>

namespace tavrolin {
namespace {

class TWindowListDialog : public TDialog {
public:
    explicit TWindowListDialog(const std::vector<TWindow*>& windows)
        : TDialog({0, 0, 52, 13}, "Window List", hcWindowListDialog) {
        Flags |= wfGrow | wfZoom;
        GrowMode = gfGrowAll | gfGrowRel;
        auto& bar = Add<TScrollBar>({38, 3, 39, 11});
        List = &Add<TPickListBox>({3, 3, 38, 11}, bar)
                    .WithGrowMode(gfGrowHiX | gfGrowHiY)
                    .WithHelp(hcWindowListBox);
        Add<TLabel>({2, 2, 25, 3}, "Windows:", *List);
        Add<TButton>({40, 8, 50, 10}, "O~k~", cmOK, bfDefault)
            .WithGrowMode(gfGrowAll)
            .WithHelp(hcOkButton);
        Add<TButton>({40, 10, 50, 12}, "Cancel", cmCancel)
            .WithGrowMode(gfGrowAll)
            .WithHelp(hcCancelButton);

        std::vector<std::string> titles;
        std::ranges::transform(windows, std::back_inserter(titles), &TWindow::Title);
        List->NewList(std::move(titles));
    }

    int Chosen() const { return List->Focused; }

    TSizeLimits SizeLimits() const override { return {{35, 8}, TDialog::SizeLimits().Max}; }

private:
    TListBox* List;
};

std::vector<TWindow*> WindowsByTitle() {
    std::vector<TWindow*> windows;
    // Subviews that are not TWindow objects, for which the cast gives null, are left out.
    for (TView* view : Desktop->Subviews()) {
        if (auto* window = dynamic_cast<TWindow*>(view)) {
            windows.push_back(window);
        }
    }
    // Windows with equal titles keep their desktop order.
    std::ranges::stable_sort(windows, {}, &TWindow::Title);
    return windows;
}

} // namespace

void ShowWindowList() {
    const std::vector<TWindow*> windows = WindowsByTitle();
    TWindowListDialog dialog(windows);
    // OK can be pressed on an empty list too, where no index names a window.
    if (ExecuteDialog(dialog) == cmOK && !windows.empty()) {
        windows[dialog.Chosen()]->Select();
    }
}

} // namespace tavrolin
