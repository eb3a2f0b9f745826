#pragma once

#include "platform/ui/color_items.h"
#include "platform/ui/dialog.h"

namespace tavrolin {

/// Where the user is in a colour dialog.
struct TColorIndexes {
    int Group = 0;
    int Item = 0;
};

/// Edits a copy of the application's palette, entry by entry.
class TColorDialog : public TDialog {
public:
    /// No group may be empty. The dialog opens at `indexes` and keeps them up to date.
    TColorDialog(const TAppPalette& palette, std::vector<TColorGroup> groups,
                 TColorIndexes& indexes);

    const TAppPalette& GetData() const { return Palette; }

private:
    void AddLists();
    void AddSelectors();
    TAttr& ChosenAttr();

    TAppPalette Palette;
    std::vector<TColorGroup> Groups;
    TColorIndexes& Indexes;
};

} // namespace tavrolin
