#include "shell/controls/select_field.h"

#include "platform/ui/group.h"

namespace tavrolin {

TSelectField::TSelectField(const TRect& bounds, int maxLength, Word command)
    : TInputLine(bounds, maxLength), Command(command) {
    Options &= ~ofSelectable;
}

void TSelectField::HandleEvent(TEvent& event) {
    if (event.What == evMouseDown) {
        PostEvent(*Owner, evCommand, Command, this);
        ClearEvent(event);
    }
}

} // namespace tavrolin
