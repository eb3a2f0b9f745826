/*
 * Posts cmOK to the owner on a selection, and withholds Space, which TListBox would also take as a
 * selection.
 */
#include "shell/controls/pick_list_box.h"

#include "platform/ui/group.h"

namespace tavrolin {

void TPickListBox::SelectItem(int item) {
    TListBox::SelectItem(item);
    PostEvent(*Owner, evCommand, cmOK);
}

void TPickListBox::HandleEvent(TEvent& event) {
    if (!event.IsKey(kbSpace)) {
        TListBox::HandleEvent(event);
    }
}

} // namespace tavrolin
