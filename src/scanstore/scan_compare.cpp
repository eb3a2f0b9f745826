#include "scanstore/scan_compare.h"

#include "platform/dos/path.h"
#include "scanstore/poll_stop.h"

#include <compare>

namespace tavrolin {
namespace {

/// One scan's part in the merge: the entry that it has not been asked about yet.
struct TSide {
    explicit TSide(const TScanReader& reader) : Reader(reader), Walk(reader.Walk()) { Advance(); }

    void Advance() {
        More = Walk.Next();
        if (More) {
            CheckOrder();
        }
    }

    // Names have no checksum. A damaged one that is out of order would make the merge take all the
    // entries behind it for additions, which Undo would then delete.
    void CheckOrder() {
        if (Walk.AtDirectory()) {
            LastDirs.resize(Walk.Depth() + 1);
            LastFile.clear();
        }
        std::string& last = Walk.AtDirectory() ? LastDirs.back() : LastFile;
        if (Walk.Entry().Name <= last) {
            Reader.Stream->MarkCorrupt();
        }
        last = Walk.Entry().Name;
    }

    const TScanReader& Reader;
    TScanWalker Walk;
    bool More = false;
    std::vector<std::string> LastDirs; ///< one for each depth
    std::string LastFile;
};

/// Which of two entries is stored first. Both walks are below the same directories, so the deeper
/// entry belongs to one that the other walk has already left.
std::strong_ordering StoredOrder(const TSide& a, const TSide& b) {
    if (a.More != b.More) {
        return b.More <=> a.More;
    }
    if (a.Walk.Depth() != b.Walk.Depth()) {
        return b.Walk.Depth() <=> a.Walk.Depth();
    }
    if (a.Walk.AtDirectory() != b.Walk.AtDirectory()) {
        return a.Walk.AtDirectory() <=> b.Walk.AtDirectory();
    }
    // Roots are a pair whatever their drives.
    return a.Walk.Depth() == 0 ? std::strong_ordering::equal
                               : a.Walk.Entry().Name <=> b.Walk.Entry().Name;
}

class TComparison {
public:
    TComparison(TView* progress, TDifferenceList& list, TScanReader& first, TScanReader& second)
        : Progress(progress), List(list), Old(first), New(second) {}

    bool Run() {
        while (Ok() && (Old.More || New.More)) {
            const auto order = StoredOrder(Old, New);
            TSide& side = order <= 0 ? Old : New;
            if (side.Walk.AtDirectory() && PollStop(Progress)) {
                return false;
            }
            if (order == 0) {
                Emit(Old, Old.Reader.Header.Drive, &Old.Walk.Entry(), &New.Walk.Entry());
                Old.Advance();
                New.Advance();
            } else if (side.Walk.AtDirectory()) {
                EmitBranch(side);
            } else {
                EmitOneSided(side, side.Reader.Header.Drive);
            }
        }
        return Ok() && !PollStop(Progress);
    }

private:
    bool Ok() const { return Old.Reader.Ok() && New.Reader.Ok(); }

    void EmitBranch(TSide& side) {
        const int depth = side.Walk.Depth();
        const auto drive = static_cast<Byte>(DriveNumber(side.Reader.Path[0]));
        do {
            EmitOneSided(side, drive);
        } while (side.More && side.Walk.Depth() > depth);
    }

    void EmitOneSided(TSide& side, Byte drive) {
        const TScanFileRec* entry = &side.Walk.Entry();
        Emit(side, drive, &side == &Old ? entry : nullptr, &side == &New ? entry : nullptr);
        side.Advance();
    }

    void Emit(const TSide& side, Byte drive, const TScanFileRec* before,
              const TScanFileRec* after) {
        if (ChangeKind(before, after) != 0) {
            List.Insert(drive, side.Walk.Path(), side.Walk.Entry().Name, MakeChange(before, after));
        }
    }

    TView* Progress;
    TDifferenceList& List;
    TSide Old;
    TSide New;
};

} // namespace

Byte ChangeKind(const TScanFileRec* before, const TScanFileRec* after) {
    if (before == nullptr || after == nullptr) {
        return before == nullptr ? dfAdded : dfDeleted;
    }
    return static_cast<Byte>((before->Attr != after->Attr ? dfAttr : 0) |
                             (before->Time != after->Time ? dfDateTime : 0) |
                             (before->Size != after->Size ? dfSize : 0));
}

TChangeRec MakeChange(const TScanFileRec* before, const TScanFileRec* after) {
    TChangeRec change{.Kind = ChangeKind(before, after)};
    if (before != nullptr) {
        change.OldAttr = before->Attr;
        change.OldTime = before->Time;
        change.OldSize = before->Size;
    }
    if (after != nullptr) {
        change.NewAttr = after->Attr;
        change.NewTime = after->Time;
        change.NewSize = after->Size;
    }
    return change;
}

bool CompareScans(TView* progress, TDifferenceList& list, TScanReader& first, TScanReader& second) {
    first.GotoRoot();
    second.GotoRoot();
    return TComparison(progress, list, first, second).Run();
}

} // namespace tavrolin
