#pragma once

#include "platform/ui/view.h"

#include <string>
#include <vector>

namespace tavrolin {

/// A command, a submenu (it has items) or a separator line (it has no name).
struct TMenuItem {
    std::string Name;
    std::string Param; ///< the key's name, shown at the right
    KeyCode Key = kbNoKey;
    Word Command = cmNone;
    Word HelpCtx = hcNoContext;
    std::vector<TMenuItem> Items;
    std::string Suffix; ///< follows the name as it stands, with any "~" that it holds

    bool IsLine() const { return Name.empty(); }
    bool IsSubMenu() const { return !Items.empty(); }
    bool Enabled() const { return IsSubMenu() || (!IsLine() && CommandEnabled(Command)); }
};

using TMenu = std::vector<TMenuItem>;

TMenuItem NewItem(std::string name, std::string param, KeyCode key, Word command, Word helpContext);
/// An item without a key.
TMenuItem NewItem(std::string name, Word command, Word helpContext);
TMenuItem NewLine();
TMenuItem NewSubMenu(std::string name, Word helpContext, TMenu items);

/// The colours of an item of a menu or the status line.
TColorPair MenuColors(const TView& view, bool enabled, bool highlighted);

} // namespace tavrolin
