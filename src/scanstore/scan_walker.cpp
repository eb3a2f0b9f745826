#include "scanstore/scan_walker.h"

namespace tavrolin {

TScanWalker::TScanWalker(const TScanCursor& start, std::string_view parentPath)
    : Cursor(start), HolderPath(parentPath) {}

/// Every step but the one from a file to the next.
bool TScanWalker::Turn() {
    TDirPos next;
    switch (State) {
    case TState::Starting:
        next = Cursor.DirPos;
        break;
    case TState::AtDirectory:
        // The siblings of the first directory are not part of its subtree.
        Entered.push({Entered.empty() ? TDirPos{} : Cursor.SiblingPos(), HolderPath.size()});
        HolderPath.append(Cursor.Dir.Name).push_back('\\');
        State = TState::AtFile;
        return Next();
    case TState::AtFile:
        next = LeaveForNextDirectory();
        break;
    case TState::Ended:
        break;
    }
    State = next.Record != 0 && Cursor.GotoDir(next) ? TState::AtDirectory : TState::Ended;
    return AtDirectory();
}

TDirPos TScanWalker::LeaveForNextDirectory() {
    TDirPos next = Cursor.ChildPos();
    for (; next.Record == 0 && !Entered.empty(); Entered.pop()) {
        next = Entered.top().Sibling;
        HolderPath.resize(Entered.top().ParentPathLength);
    }
    return next;
}

} // namespace tavrolin
