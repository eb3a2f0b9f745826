#pragma once

#include "platform/ui/scroll_bar.h"

#include <optional>
#include <string>
#include <vector>

namespace tavrolin {

/// Items in one or more columns, one of them focused. The vertical scroll bar's value is the
/// focused item. A descendant supplies the texts, and may change how keys and drags move by the
/// hooks below. Its colours are a dialog's: in a plain window it needs a palette of its own.
class TListViewer : public TView {
public:
    /// Either scroll bar may be null.
    TListViewer(const TRect& bounds, int columns, TScrollBar* horizontal, TScrollBar* vertical);

    // For reading; FocusItem and SetRange change them.
    int NumCols;
    int TopItem = 0;
    int Focused = 0;
    int Range = 0; ///< how many items there are

    virtual std::string GetText(int item) const = 0;
    /// Whether the item is drawn as marked.
    virtual bool IsSelected(int item) const { return item == Focused; }
    /// The user chose the item with Space or a double click: broadcasts cmListItemSelected.
    virtual void SelectItem(int item);

    /// Focuses an item that exists, and scrolls to it.
    virtual void FocusItem(int item);
    /// Focuses the item nearest to `item`, if there is any.
    void FocusItemNum(int item);
    /// Sets the number of items. A focus beyond them goes to the first.
    virtual void SetRange(int count);

    void ChangeBounds(const TRect& bounds) override;
    void Draw(TCanvas& canvas) const override;
    /// Normal while active, normal while not, focused, marked, divider.
    TPalette GetPalette() const override {
        return PaletteOf<clList, clList, clListFocused, clListSelected, clListDivider>;
    }
    void HandleEvent(TEvent& event) override;

protected:
    /// The furthest that holding the button outside a list moves at a time.
    static constexpr int LongestDragStep = 5;

    int Rows() const { return std::max(Size.Y, 1); }
    int ItemsShown() const { return Rows() * NumCols; }
    /// The item under a point inside the view; it may not exist.
    int ItemAt(TPoint mouse) const;
    void SetScrollSteps();

    /// With its divider.
    virtual int ColumnWidth() const { return Size.X / NumCols + 1; }
    /// How many items PgUp and PgDn move.
    virtual int PageStep() const { return ItemsShown(); }
    /// The palette entry of an item that exists.
    virtual Byte ItemColor(int item) const;
    /// The item that a cursor key leads to; nothing for other keys.
    std::optional<int> KeyTarget(KeyCode key) const;
    /// The item that a button held at a point outside the view leads to, on each auto-repeat.
    virtual int DragTarget(TPoint mouse);
    /// The wheel was turned.
    virtual void ScrollBy(int items);

    TScrollBar* HScrollBar;
    TScrollBar* VScrollBar;

private:
    void DrawItem(TCanvas& canvas, int item) const;
    void TrackMouse(TEvent& event);
};

/// A list of texts that it holds itself.
class TListBox : public TListViewer {
public:
    TListBox(const TRect& bounds, TScrollBar& scrollBar, int columns = 1)
        : TListViewer(bounds, columns, nullptr, &scrollBar) {}

    /// Shows other texts, with the first focused.
    void NewList(std::vector<std::string> items);
    std::string GetText(int item) const override { return Items[item]; }

private:
    std::vector<std::string> Items;
};

} // namespace tavrolin
