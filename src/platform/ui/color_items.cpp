/*
 * Pairs the names that a user sees with palette entries. Numbered counts upwards from a first
 * entry, so a name's place in its list decides which colour it stands for, and FramedColorItems
 * puts the shared frame names in front.
 */
#include "platform/ui/color_items.h"

#include "platform/ui/palette.h"

namespace tavrolin {
namespace {

constexpr int FirstWindowEntry = 8;
constexpr int FirstDialogEntry = 32;

// Starting from 8, three names get 8, 9 and 10. Leaving one out or swapping two would put later
// names on the wrong colours.
TColorItems Numbered(int first, const std::vector<std::string>& names) {
    TColorItems items;
    for (const std::string& name : names) {
        items.push_back({name, first++});
    }
    return items;
}

} // namespace

TColorItems FramedColorItems(int first, const std::vector<std::string>& contents) {
    std::vector<std::string> names = {"Frame passive", "Frame active", "Frame icons",
                                      "Scroll bar page", "Scroll bar icons"};
    // The contents start five entries after `first`: at 13 for a window and at 37 for a dialog.
    names.insert(names.end(), contents.begin(), contents.end());
    return Numbered(first, names);
}

TColorItems DesktopColorItems() {
    return {{"Pattern", clDesktop}};
}

TColorItems MenuColorItems() {
    // The names must keep the order of the entries from clMenu on.
    return Numbered(clMenu, {"Item", "Item unavailable", "Item hot key", "Bar", "Bar unavailable",
                             "Bar hot key"});
}

TColorItems DialogColorItems() {
    // In the order of TDialogColor.
    // clang-format off
    return FramedColorItems(FirstDialogEntry, {
        "Text",
        "Caption", "Caption in focus", "Caption hot key",
        "Button", "Button for Enter", "Button in focus", "Button unavailable", "Button hot key",
        "Button shadow",
        "Option", "Option in focus", "Option hot key",
        "Field", "Field selection", "Field arrows",
        "History arrow", "History edges", "History scroll page", "History scroll icons",
        "List line", "List line in focus", "List line marked", "List column rule",
        "File details",
        "Option unavailable"});
    // clang-format on
}

TColorItems WindowColorItems() {
    // Covers entries 8 to 14: five for the frame, then 13 and 14 for the text.
    return FramedColorItems(FirstWindowEntry, {"Text", "Text marked"});
}

} // namespace tavrolin
