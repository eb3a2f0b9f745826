/*
 * Keeps the visible part of a tree as a flat list of rows, in which the descendants of an expanded
 * node follow it with higher levels. Expand reads children on demand and puts them among the rows,
 * Collapse erases them, and both call Update to renew the scroll limits. Rows holds the nodes by
 * pointer, so Parent links stay valid while rows move. Focused is an index into Rows, so a root
 * must be set before keys or the mouse are handled.
 */
#include "platform/ui/outline_viewer.h"

#include "platform/base/text.h"

#include <algorithm>
#include <iterator>

namespace tavrolin {
namespace {

enum : Byte { NormalColor = 1, PassiveFocusColor, CollapsedColor, FocusColor };

constexpr int LongestDragStep = 5;

} // namespace

void TOutlineViewer::SetRoot(std::unique_ptr<TOutlineNode> root) {
    Rows.clear();
    Rows.push_back(std::move(root));
    Focused = 0;
    Update();
}

// The subtree ends at the first later row whose level is not deeper. With levels 0 1 2 2 1 and row
// 1 focused, that is row 4.
TOutlineNodes::iterator TOutlineViewer::SubtreeEnd() {
    return std::find_if(Rows.begin() + Focused + 1, Rows.end(),
                        [level = Rows[Focused]->Level](auto& row) { return row->Level <= level; });
}

bool TOutlineViewer::PushChildren(TOutlineNode& node, TOutlineNodes& stack) {
    TOutlineNodes children = ReadChildren(node);
    // Going backwards leaves the first child on top of the stack, so it is the next row to come
    // off. The first one visited is the last sibling.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        (*child)->Parent = &node;
        (*child)->Level = node.Level + 1;
        (*child)->Last = child == children.rbegin();
        stack.push_back(std::move(*child));
    }
    // A node that yields no children stays collapsed, and Expand takes that as a failed read.
    node.Expanded = !children.empty();
    return node.Expanded;
}

void TOutlineViewer::Expand(TDepth depth) {
    // The rows from the focus on go on a stack, and come back with the new ones among them.
    const auto rowsBehind = Rows.end() - SubtreeEnd();
    TOutlineNodes stack;
    // Takes the rows from the last back to the focused one, which ends on top. With 5 rows and row
    // 2 focused, these are rows 4, 3 and 2.
    std::move(Rows.rbegin(), Rows.rend() - Focused, std::back_inserter(stack));
    Rows.resize(Focused);

    bool ok = true;
    while (!stack.empty()) {
        // While the stack is higher than rowsBehind, its top still belongs to the focused subtree.
        // Otherwise only the focused node itself qualifies, which is next when just the rows
        // before it are back.
        const bool wanted =
            depth == TDepth::All ? std::ssize(stack) > rowsBehind : Count() == Focused;
        TOutlineNode& node = *Rows.emplace_back(std::move(stack.back()));
        stack.pop_back();
        // After a failure nothing more is read, but the loop goes on, since the rows still on the
        // stack must return.
        if (ok && wanted && node.HidesChildren()) {
            ok = PushChildren(node, stack);
        }
    }
    Update();
    if (!ok) {
        // Called only now, when Rows is complete again.
        ReadFailed();
    }
}

void TOutlineViewer::Collapse() {
    // The nodes are destroyed, so a later Expand reads them afresh. Only rows behind the focus go,
    // so Focused stays valid.
    Rows.erase(Rows.begin() + Focused + 1, SubtreeEnd());
    Rows[Focused]->Expanded = false;
    Update();
}

void TOutlineViewer::Update() {
    int width = 0;
    for (const auto& row : Rows) {
        width = std::max(width, GraphWidth(row->Level) + Length(GetText(*row)));
    }
    SetLimit({width, Count()});
}

void TOutlineViewer::AdjustFocus(int row) {
    Focused = std::clamp(row, 0, Count() - 1);
    // The inner maximum brings a focus below the view onto its last row, and the minimum brings
    // one above it onto the first. With 10 rows and Delta().Y 0, row 12 scrolls to 3.
    ScrollTo({Delta().X, std::min(std::max(Delta().Y, Focused - Size.Y + 1), Focused)});
}

void TOutlineViewer::Draw(TCanvas& canvas) const {
    TView::Draw(canvas);
    const Byte focus = GetState(sfFocused) ? FocusColor : PassiveFocusColor;
    for (int y = 0, row = Delta().Y; y < Size.Y && row < Count(); ++y, ++row) {
        const TOutlineNode& node = GetNode(row);
        const TColorPair colors =
            row == Focused ? GetColors(focus, focus) : GetColors(NormalColor, CollapsedColor);
        std::string line = CreateGraph(node, BoxGraphChars);
        if (node.HidesChildren()) {
            // From this mark on, the text takes the second colour, so only nodes with hidden
            // children show CollapsedColor.
            line += ColorMark;
        }
        canvas.Fill({0, y, Size.X, y + 1}, ' ', colors.Normal);
        canvas.MoveCStr({-Delta().X, y}, line + GetText(node), colors, ColorMark);
    }
}

void TOutlineViewer::HandleEvent(TEvent& event) {
    TScroller::HandleEvent(event);
    if (event.What == evMouseDown) {
        TrackMouse(event);
        ClearEvent(event);
    } else if (event.What == evKeyDown && HandleKey(CtrlToArrow(event.Key))) {
        // Expanding or collapsing changes the rows and limits, so the focus is brought into view
        // again.
        AdjustFocus(Focused);
        ClearEvent(event);
    }
}

void TOutlineViewer::TrackMouse(TEvent& event) {
    const bool twice = event.Double;
    // Taken before the loop, which overwrites the event and may scroll the view.
    const int column = Delta().X + MakeLocal(event.Where).X;
    int events = 0;
    do {
        ++events;
        const TPoint mouse = MakeLocal(event.Where);
        if (GetExtent().Contains(mouse)) {
            AdjustFocus(Delta().Y + mouse.Y);
        } else if (event.What == evMouseAuto) {
            const TPoint beyond = Overshoot(mouse, LongestDragStep);
            ScrollTo(Delta() + TPoint{beyond.X, 0});
            AdjustFocus(Focused + beyond.Y);
        }
    } while (MouseEvent(event));

    const TOutlineNode& node = GetNode(Focused);
    // A double click toggles the node anywhere in its row. A single one does so only if pressed on
    // the graph, and only if the loop ran once, so that a drag just moves the focus. At level 2
    // the graph is columns 0 to 6.
    if (!twice && (events > 1 || column >= GraphWidth(node.Level))) {
        return;
    }
    if (node.Expanded) {
        Collapse();
    } else {
        Expand();
    }
}

bool TOutlineViewer::HandleKey(KeyCode key) {
    switch (key) {
    case kbUp:
    case kbLeft:
        AdjustFocus(Focused - 1);
        break;
    case kbDown:
    case kbRight:
        AdjustFocus(Focused + 1);
        break;
    case kbPgUp:
        // One row less than the view's height, so that a row of the old page remains visible.
        AdjustFocus(Focused - (Size.Y - 1));
        break;
    case kbPgDn:
        AdjustFocus(Focused + (Size.Y - 1));
        break;
    case kbHome:
        AdjustFocus(Delta().Y);
        break;
    case kbEnd:
        AdjustFocus(Delta().Y + Size.Y - 1);
        break;
    case kbCtrlPgUp:
        AdjustFocus(0);
        break;
    case kbCtrlPgDn:
        AdjustFocus(Count() - 1);
        break;
    case '+':
        Expand();
        break;
    case '*':
        Expand(TDepth::All);
        break;
    case '-':
        Collapse();
        break;
    default:
        // Enter changes nothing here but counts as handled, so HandleEvent clears it.
        return key == kbEnter || key == kbCtrlEnter;
    }
    return true;
}

} // namespace tavrolin
