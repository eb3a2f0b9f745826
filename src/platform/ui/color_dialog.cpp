/*
 * Edits a private copy of a palette through two lists, of groups and of the items in the focused
 * group. The lists record their focus in Indexes, and ChosenAttr finds the palette entry from
 * there at each call. The selectors and the sample hold that lookup instead of a colour, so they
 * follow the lists without being told.
 */
#include "platform/ui/color_dialog.h"

#include "platform/ui/button.h"
#include "platform/ui/color_selector.h"
#include "platform/ui/list_viewer.h"
#include "platform/ui/static_text.h"

namespace tavrolin {
namespace {

/// The names of groups or of items. It tells of every move of its focus.
class TNameList : public TListBox {
public:
    TNameList(const TRect& bounds, TScrollBar& scrollBar, std::function<void(int)> onFocus)
        : TListBox(bounds, scrollBar), OnFocus(std::move(onFocus)) {}

    template <typename Named>
    void ShowNames(const std::vector<Named>& things) {
        std::vector<std::string> names;
        for (const Named& thing : things) {
            names.push_back(thing.Name);
        }
        NewList(std::move(names));
    }

    void FocusItem(int item) override {
        TListBox::FocusItem(item);
        // Comes after the base class has moved the focus, so the callback finds the list already
        // on the new item.
        OnFocus(item);
    }

private:
    std::function<void(int)> OnFocus;
};

class TColorSample : public TView {
public:
    TColorSample(const TRect& bounds, TAttrSource attr) : TView(bounds), Attr(std::move(attr)) {}

    void Draw(TCanvas& canvas) const override {
        constexpr std::string_view text = "It looks like this";
        canvas.Fill(GetExtent(), ' ', Attr());
        // Centres the 18 letters: in a view of 24 by 3 they start at column 3 of row 1.
        canvas.WriteStr({(Size.X - Length(text)) / 2, Size.Y / 2}, text, Attr());
    }

private:
    TAttrSource Attr;
};

} // namespace

TColorDialog::TColorDialog(const TAppPalette& palette, std::vector<TColorGroup> groups,
                           TColorIndexes& indexes)
    : TDialog({0, 0, 74, 18}, "Colors", hcColorDialog),
      Palette(palette),
      Groups(std::move(groups)),
      Indexes(indexes) {
    AddLists();
    AddSelectors();
    Add<TButton>({46, 15, 58, 17}, "O~k~", cmOK, bfDefault).WithHelp(hcOkButton);
    Add<TButton>({60, 15, 72, 17}, "Cancel", cmCancel).WithHelp(hcCancelButton);
}

void TColorDialog::AddLists() {
    // A copy, because filling the lists and moving their focus can call back and overwrite Indexes
    // before the opening position is used.
    const TColorIndexes start = Indexes;

    auto& itemBar = Add<TScrollBar>({43, 3, 44, 16});
    // Made before the group list, whose callback needs a reference to it, but inserted after it,
    // so that the groups come first among the subviews. Moving the pointer leaves the list where
    // it is, and the reference stays good.
    auto itemList = std::make_unique<TNameList>(TRect{21, 3, 43, 16}, itemBar,
                                                [this](int item) { Indexes.Item = item; });
    TNameList& items = *itemList;
    items.HelpCtx = hcColorItems;

    const auto showGroup = [this, &items](int group) {
        // Names are loaded only for another group, or while the list is still empty. The second
        // test matters at the start: the dialog may open on the group that Indexes already names.
        if (group != Indexes.Group || items.Range == 0) {
            Indexes.Group = group;
            items.ShowNames(Groups[group].Items);
        }
    };
    auto& groupBar = Add<TScrollBar>({18, 3, 19, 16});
    auto& groups = Add<TNameList>({3, 3, 18, 16}, groupBar, showGroup).WithHelp(hcColorGroups);
    Add<TLabel>({2, 2, 18, 3}, "~G~roup", groups);
    Add<TLabel>({20, 2, 43, 3}, "~I~tem", Insert(std::move(itemList)));

    groups.ShowNames(Groups);
    // The group goes first, since its callback fills the list in which the item is then focused.
    groups.FocusItemNum(start.Group);
    items.FocusItemNum(start.Item);
}

void TColorDialog::AddSelectors() {
    // The return type must be written out: a lambda would otherwise return a copy, not the place
    // in Palette that the selectors write to.
    const TAttrSource attr = [this]() -> TAttr& { return ChosenAttr(); };
    // With markers on, one list of emphases sets the whole attribute; otherwise two selectors set
    // half of it each.
    if (ShowMarkers) {
        auto& emphasis = Add<TMonoSelector>({47, 3, 71, 8}, attr).WithHelp(hcColorMono);
        Add<TLabel>({46, 2, 71, 3}, "~E~mphasis", emphasis);
    } else {
        using enum TColorSelector::THalf;
        auto& ink = Add<TColorSelector>({47, 3, 71, 5}, attr, Foreground);
        Add<TLabel>({46, 2, 71, 3}, "~F~oreground", ink.WithHelp(hcColorForeground));
        auto& paper = Add<TColorSelector>({47, 7, 71, 9}, attr, Background);
        Add<TLabel>({46, 6, 71, 7}, "~B~ackground", paper.WithHelp(hcColorBackground));
    }
    Add<TColorSample>({47, 10, 71, 13}, attr);
}

TAttr& TColorDialog::ChosenAttr() {
    // Entries count from 1, so entry 8 is Palette[7]. Neither index is checked, which is why a
    // group without items is not allowed.
    return Palette[Groups[Indexes.Group].Items[Indexes.Item].Entry - 1];
}

} // namespace tavrolin
