#pragma once

#include "platform/ui/list_viewer.h"

namespace tavrolin {

/// A list box in which a double click ends the dialog with cmOK, and Space does nothing.
class TPickListBox : public TListBox {
public:
    using TListBox::TListBox;

    void SelectItem(int item) override;
    void HandleEvent(TEvent& event) override;
};

} // namespace tavrolin
