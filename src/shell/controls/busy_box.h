#pragma once

#include "platform/ui/dialog.h"

namespace tavrolin {

/// A notice that stays on the desktop for as long as the object lives, while its maker works. It
/// takes no input and leaves the focus where it is. Hold it in an optional to show it only for long
/// work.
class TBusyBox : public TDialog {
public:
    /// The box is on the screen when this returns.
    explicit TBusyBox(const std::string& text);
};

} // namespace tavrolin
