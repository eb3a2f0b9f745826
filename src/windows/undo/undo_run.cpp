#include "windows/undo/undo_run.h"

#include "platform/dos/errors.h"
#include "platform/dos/path.h"
#include "platform/dos/search.h"
#include "shell/controls/commands.h"

namespace tavrolin {
namespace {

constexpr std::string_view AfterLetter = ":\\";

bool IsAddedDirectory(const TDifference& item) {
    return (item.Change.NewAttr & faDirectory) != 0;
}

/// True when DOS will take the item's path exactly as it reads: there is nothing in it to fill in,
/// resolve, cut or match, and nothing was lost when it was stored.
bool HasPlainPath(const TDifference& item) {
    std::string_view rest = item.DirPath();
    if (rest.empty() || item.Drive == 0 || DriveNumber(rest.front()) != item.Drive ||
        !rest.substr(1).starts_with(AfterLetter)) {
        return false;
    }
    for (rest.remove_prefix(1 + AfterLetter.size()); !rest.empty();) {
        const std::size_t end = rest.find('\\');
        if (end == std::string_view::npos || !IsDosName(rest.substr(0, end))) {
            return false;
        }
        rest.remove_prefix(end + 1);
    }
    return IsDosName(item.Name);
}

int Delete(const TDifference& item, Byte drive, TEraser& eraser) {
    if (item.Drive != drive) {
        return errNotSameDevice;
    }
    if (!HasPlainPath(item)) {
        return errAccessDenied;
    }
    const std::string path = item.DirPath() + item.Name;
    if (IsAddedDirectory(item)) {
        return eraser.RmDir(path);
    }
    // A name may have come to mean another file since: a case twin, another long name that
    // hashes to the same alias, or an entry of another kind. Only the file that the comparison
    // saw goes.
    return eraser.Erase(path,
                        TFileStamp{item.Change.NewTime, item.Change.NewSize, item.Change.NewAttr});
}

} // namespace

TUndoRun::TUndoRun(TDifferenceList& list, Byte options, TUndoUser& user)
    : Drive(list.Second.Drive), Options(options), User(user) {
    std::vector<TDifference*> directories;
    for (TDifference& item : list) {
        if (item.Change.Kind == dfAdded) {
            (IsAddedDirectory(item) ? directories : Added).push_back(&item);
        }
    }
    Added.insert(Added.end(), directories.rbegin(), directories.rend());
}

TUndoRun::~TUndoRun() {
    for (TDifference* item : Added) {
        item->Marked = 0;
    }
}

bool TUndoRun::DeletesUnasked() const {
    return YesAll || (Options & udPrompt) == 0;
}

void TUndoRun::NextStep() {
    TDifference& item = *Added.at(Next++);
    if ((Options & (IsAddedDirectory(item) ? udDirectories : udFiles)) != 0) {
        const std::string path = item.ShownPath();
        User.ShowItem(path);
        ConfirmAndDelete(item, path);
    }
}

void TUndoRun::ConfirmAndDelete(TDifference& item, const std::string& path) {
    const Word answer = NoAll ? cmNoAll : DeletesUnasked() ? cmYesAll : User.ConfirmDeletion(path);
    YesAll = answer == cmYesAll;
    NoAll = answer == cmNoAll;
    if (answer == cmYes || YesAll) {
        DeleteItem(item);
    } else if (answer == cmNo || NoAll) {
        item.Marked = uoDeclined;
    } else {
        Cancelled = true;
    }
}

void TUndoRun::DeleteItem(TDifference& item) {
    const int error = Delete(item, Drive, Eraser);
    item.Marked = error == errNone ? uoDeleted : uoFailed;
    if (error != errNone && !SkipAll) {
        const Word answer = User.ReportFailure(item, error);
        SkipAll = answer == cmSkipAll;
        Cancelled = answer != cmSkip && !SkipAll;
    }
}

} // namespace tavrolin
