#pragma once

#include "platform/ui/outline.h"
#include "platform/ui/scroller.h"

namespace tavrolin {

/// A tree with one focused row. Only the rows that are shown exist, as one flat list, so a tree may
/// be of any depth and width: children are read when a row is expanded and freed when it collapses.
///
/// Colours: normal, focused row of a view without the focus, text of a row that hides children,
/// focused row.
class TOutlineViewer : public TScroller {
public:
    using TScroller::TScroller;

    int Count() const { return static_cast<int>(Rows.size()); }
    const TOutlineNode& GetNode(int row) const { return *Rows[row]; }
    int FocusedRow() const { return Focused; }

    virtual std::string GetText(const TOutlineNode& node) const = 0;

    void Draw(TCanvas& canvas) const override;
    /// "+" and "-" expand and collapse, "*" expands all below; a click on a row's lines, or a
    /// double click, does whichever is due.
    void HandleEvent(TEvent& event) override;

protected:
    enum class TDepth { Children, All };

    /// Starts afresh with one collapsed row. A descendant's constructor must call it.
    void SetRoot(std::unique_ptr<TOutlineNode> root);

    /// The children of a node that has some; none when they cannot be had. It is called in the
    /// middle of a change, and so must show nothing.
    virtual TOutlineNodes ReadChildren(const TOutlineNode& node) = 0;
    /// ReadChildren has failed, and the outline is whole again.
    virtual void ReadFailed() = 0;

    // These two act on the focused row.

    void Expand(TDepth depth = TDepth::Children);
    void Collapse();

    /// Focuses the row nearest to `row`, and scrolls to it.
    void AdjustFocus(int row);

private:
    TOutlineNodes::iterator SubtreeEnd();
    bool PushChildren(TOutlineNode& node, TOutlineNodes& stack);
    void Update();
    void TrackMouse(TEvent& event);
    bool HandleKey(KeyCode key);

    TOutlineNodes Rows;
    int Focused = 0;
};

} // namespace tavrolin
