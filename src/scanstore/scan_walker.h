#pragma once

#include "scanstore/record_stack.h"
#include "scanstore/scan_cursor.h"

namespace tavrolin {

/// Goes through a directory's subtree one entry at a time, in stored order: a directory, its files,
/// then each of its sub-directories in the same way. It can pause between any two entries while
/// others use the stream.
///
///     for (TScanWalker walk = reader.Walk(); walk.Next();) { ... }
class TScanWalker {
public:
    /// Starts before the cursor's directory. `parentPath` is what Path() gives for that one.
    TScanWalker(const TScanCursor& start, std::string_view parentPath);

    /// Moves to the next entry. False at the end, and once the stream has failed.
    bool Next() {
        if (State == TState::AtFile && Cursor.ReadFile()) {
            return true;
        }
        return Turn();
    }

    // These describe the entry that Next has found, until it is called again.

    const TScanFileRec& Entry() const { return AtDirectory() ? Cursor.Dir : Cursor.CurFile; }
    bool AtDirectory() const { return State == TState::AtDirectory; }
    /// The whole path of the directory that holds the entry, with its last backslash. It is empty
    /// for the root.
    const std::string& Path() const { return HolderPath; }
    /// 0 for the directory at which the walk began, 1 for its files and sub-directories, and so on.
    int Depth() const { return static_cast<int>(Entered.size()); }

private:
    enum class TState { Starting, AtDirectory, AtFile, Ended };

    /// A directory that the walk is inside.
    struct TLevel {
        TDirPos Sibling;
        std::size_t ParentPathLength;
    };

    bool Turn();
    TDirPos LeaveForNextDirectory();

    TScanCursor Cursor;
    TState State = TState::Starting;
    std::string HolderPath;
    TRecordStack<TLevel> Entered;
};

} // namespace tavrolin
