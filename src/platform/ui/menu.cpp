/*
 * Builds menu items of each kind and picks the colour pair that an item is drawn in.
 */
#include "platform/ui/menu.h"

namespace tavrolin {

TMenuItem NewItem(std::string name, std::string param, KeyCode key, Word command,
                  Word helpContext) {
    return {std::move(name), std::move(param), key, command, helpContext};
}

TMenuItem NewItem(std::string name, Word command, Word helpContext) {
    return NewItem(std::move(name), "", kbNoKey, command, helpContext);
}

TMenuItem NewLine() {
    // The empty name is what makes IsLine() true.
    return {};
}

TMenuItem NewSubMenu(std::string name, Word helpContext, TMenu items) {
    return {.Name = std::move(name), .HelpCtx = helpContext, .Items = std::move(items)};
}

TColorPair MenuColors(const TView& view, bool enabled, bool highlighted) {
    // Both colours of the pair are the same here, so the shortcut letter of a disabled item does
    // not stand out.
    if (!enabled) {
        const Byte color = highlighted ? clMenuSelectedDisabled : clMenuDisabled;
        return view.GetColors(color, color);
    }
    return highlighted ? view.GetColors(clMenuSelected, clMenuSelectedShortcut)
                       : view.GetColors(clMenu, clMenuShortcut);
}

} // namespace tavrolin
