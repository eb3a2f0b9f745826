/*
 * Shows the directories of a scan as an outline whose nodes each keep a position in the scan, so
 * that one cursor can go back there and read the children when they are asked for. Moves of the
 * focus are broadcast to the owning window with the directory's position. A found item is shown by
 * walking down its path from the collapsed root, one name at a time.
 */
#include "windows/viewer/scan_tree.h"

#include "platform/base/memory.h"
#include "platform/base/text.h"
#include "shell/controls/commands.h"
#include "shell/controls/help_contexts.h"
#include "windows/viewer/viewer_failure.h"

namespace tavrolin {
namespace {

struct TDirNode : TOutlineNode {
    explicit TDirNode(const TScanCursor& cursor) : Pos(cursor.DirPos), Name(cursor.Dir.Name) {
        // Taken from the directory's own record, so a node knows that it has children before any
        // of them is read.
        HasChildren = cursor.Dir.FirstChild != 0;
    }

    TDirPos Pos;
    std::string Name;
};

const TDirNode& AsDir(const TOutlineNode& node) {
    // The cast is unchecked. It holds because the root and ReadChildren create nothing but
    // TDirNode.
    return static_cast<const TDirNode&>(node);
}

/// Takes the first name, and the backslash behind it, off a path.
std::string_view TakeName(std::string_view& path) {
    // "C:\DOS" yields "C:" and leaves "DOS". That last name has no backslash, so substr takes all
    // of it, and min removes 3 characters instead of 4, leaving the path empty.
    const std::string_view name = path.substr(0, path.find('\\'));
    path.remove_prefix(std::min(name.size() + 1, path.size()));
    return name;
}

} // namespace

TScanTree::TScanTree(const TRect& bounds, TScrollBar& horizontal, TScrollBar& vertical,
                     const TViewOptionsRec& options, const TScanCursor& root)
    : TOutlineViewer(bounds, horizontal, vertical), ViewOptions(options), Cursor(root) {
    HelpCtx = hcScanTree;
    SetRoot(std::make_unique<TDirNode>(root));
}

TDirPos TScanTree::DirPosAt(int row) const {
    return AsDir(GetNode(row)).Pos;
}

std::string TScanTree::FocusedPath() const {
    const TOutlineNode* node = &GetNode(FocusedRow());
    std::string path = AsDir(*node).Name;
    // Climbs to the root and puts each name in front: "UTILS", then "DOS\UTILS", then
    // "C:\DOS\UTILS".
    while ((node = node->Parent) != nullptr) {
        path.insert(0, AsDir(*node).Name + '\\');
    }
    return path;
}

std::string TScanTree::GetText(const TOutlineNode& node) const {
    return ViewOptions.DirsUpperCase ? AsDir(node).Name : LowerCase(AsDir(node).Name);
}

TOutlineNodes TScanTree::ReadChildren(const TOutlineNode& node) {
    TOutlineNodes children;
    if (LowMemory() || !Cursor.GotoDir(AsDir(node).Pos)) {
        return {};
    }
    // SiblingPos depends on where the cursor stands, so the cursor has to be on each child before
    // the next is asked for. Record 0 ends the chain.
    for (TDirPos next = Cursor.ChildPos(); next.Record != 0; next = Cursor.SiblingPos()) {
        if (!Cursor.GotoDir(next)) {
            // Drops the children gathered so far, so a failed read never yields part of a
            // directory.
            return {};
        }
        children.push_back(std::make_unique<TDirNode>(Cursor));
    }
    return children;
}

void TScanTree::ReadFailed() {
    // Stays set, which keeps AnnounceFocus from sending positions of a scan that can no longer be
    // read.
    Failed = true;
    FailViewer(*Owner, Cursor);
}

void TScanTree::AnnounceFocus(Word command) {
    LastFocused = FocusedRow();
    if (!Failed) {
        Message(*Owner, evBroadcast, command, TEventInfo::Of(DirPosAt(LastFocused)));
    }
}

void TScanTree::HandleEvent(TEvent& event) {
    // Scrolling sends broadcasts, which come back here while the focus is still on its way.
    const bool fromUser = event.What != evBroadcast;
    // The base class may move the focus, so the row is compared with LastFocused only afterwards.
    // An event that leaves the focus where it was announces nothing.
    TOutlineViewer::HandleEvent(event);
    if (event.IsBroadcast(cmShowFoundItem)) {
        ShowFoundItem(event.Info.As<TFoundFile>());
    } else if (fromUser && FocusedRow() != LastFocused) {
        AnnounceFocus(cmDirFocused);
    }
}

void TScanTree::ShowFoundItem(const TFoundFile& found) {
    // FocusChild needs a collapsed row, so the walk starts from the root with its branches closed.
    AdjustFocus(0);
    Collapse();
    std::string_view path = found.Path;
    bool followed = SameText(TakeName(path), AsDir(GetNode(0)).Name);
    while (followed && !path.empty()) {
        followed = FocusChild(TakeName(path));
    }
    if (followed && found.IsDirectory()) {
        FocusChild(found.Name);
    }
    // Sent even if a name was not found; the focus then rests on the deepest directory that
    // matched. It goes out before cmSelectFileRec, so that the directory is announced before a
    // file in it, and it updates LastFocused.
    AnnounceFocus(cmLoadDirNow);
    if (followed && !found.IsDirectory()) {
        Message(*Owner, evBroadcast, cmSelectFileRec, TEventInfo::Of<TScanFileRec>(found));
    }
}

/// Expands the focused row, which must be collapsed, and moves to its child of that name.
bool TScanTree::FocusChild(std::string_view name) {
    const TOutlineNode* parent = &GetNode(FocusedRow());
    Expand();
    // Children stand directly below their parent, so the first row with another parent ends the
    // search. An expanded child would end it early, with its own first child.
    for (int row = FocusedRow() + 1; row < Count() && GetNode(row).Parent == parent; ++row) {
        if (SameText(AsDir(GetNode(row)).Name, name)) {
            AdjustFocus(row);
            return true;
        }
    }
    return false;
}

} // namespace tavrolin
