/*
 * Holds small helpers that dialogs and windows share: two modal questions, a rule for placing a
 * new window, and a search for an open one. Each finishes its work in one call and keeps nothing
 * afterwards.
 */
#include "shell/controls/common_dialogs.h"

#include "platform/dos/path.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/dialog.h"
#include "platform/ui/input_line.h"
#include "platform/ui/static_text.h"
#include "scanstore/messages.h"

namespace tavrolin {

std::optional<std::string> InputBoxSized(int width, int height, std::string title,
                                         std::string label, int limit) {
    const int right = width - 1;
    const int bottom = height - 1;
    // CStrLen leaves out the tildes that mark the hot key. A label of 4 visible characters gives
    // 7, so the input line starts at column 8.
    const int labelEnd = CStrLen(label) + 3;

    TDialog dialog({0, 0, right, bottom}, std::move(title), hcInputBox);
    auto& input = dialog.Add<TInputLine>({labelEnd + 1, 2, right - 3, 3}, limit);
    dialog.Add<TLabel>({2, 2, labelEnd, 3}, std::move(label), input);
    dialog.Add<TButton>({right - 28, bottom - 3, right - 16, bottom - 1}, "O~K~", cmOK, bfDefault)
        .WithHelp(hcOkButton);
    dialog.Add<TButton>({right - 14, bottom - 3, right - 2, bottom - 1}, "Cancel", cmCancel)
        .WithHelp(hcCancelButton);
    if (ExecuteDialog(dialog) == cmCancel) {
        return std::nullopt;
    }
    // The input line belongs to the local dialog, so its text has to be fetched before the return
    // destroys both.
    return input.GetData();
}

bool ConfirmOverwrite(std::string_view fileName) {
    const TSplitPath path = FSplit(fileName);
    return MessageBoxSized(
               40, 10, "File " + path.Name + path.Ext + " already exits \r\rOkay to overwrite ?",
               mfConfirmation | mfOKButton | mfCancelButton) != cmCancel;
}

void PlaceNearView(TView& window, const TView* reference) {
    constexpr TPoint corner = {2, 1};
    const TPoint origin = reference != nullptr ? reference->Origin + TPoint{1, 1} : corner;
    const TRect shown = TRect::At(origin, window.Size).Intersection(Desktop->GetExtent());
    // Doubling avoids a rounded half: of a window 25 columns wide, 13 must show, as 12 * 2 is only
    // 24.
    const bool halfShows =
        shown.Width() * 2 >= window.Size.X && shown.Height() * 2 >= window.Size.Y;
    window.MoveTo(halfShows ? origin : corner);
}

bool SelectOpenWindow(Word findCommand) {
    // Message returns the view that cleared the broadcast, or null when none did.
    TView* window = Message(*Desktop, evBroadcast, findCommand);
    if (window != nullptr) {
        window->Select();
    }
    return window != nullptr;
}

} // namespace tavrolin
