#pragma once

#include "platform/dos/directory.h"
#include "scanstore/difference_list.h"

#include <string>
#include <vector>

namespace tavrolin {

// What a run deletes, and how.
inline constexpr Byte udFiles = 0x01;
inline constexpr Byte udPrompt = 0x02;
inline constexpr Byte udDirectories = 0x04;

// What became of a difference, in its Marked byte; 0 when it was not acted on.
inline constexpr Byte uoDeleted = 1;
inline constexpr Byte uoFailed = 2;
inline constexpr Byte uoDeclined = 4;

/// Whoever watches a run and answers its questions.
class TUndoUser {
public:
    /// The run has come to an item that its options cover.
    virtual void ShowItem(const std::string& path) = 0;
    /// cmYes, cmYesAll, cmNo or cmNoAll; anything else cancels the run.
    virtual Word ConfirmDeletion(const std::string& path) = 0;
    /// Is told the DOS error. cmSkip or cmSkipAll; anything else cancels the run.
    virtual Word ReportFailure(const TDifference& item, int error) = 0;

protected:
    ~TUndoUser() = default;
};

/// Deletes what a comparison lists as added: first the files, then the directories from the last to
/// the first, so that each comes after its contents. Nothing is ever deleted recursively.
///
/// A comparison file may be damaged or forged, and the drive may have changed since it was made.
/// An item is acted on only when it lies on the drive of the second scan (else errNotSameDevice),
/// and its path is that drive's letter, ":\" and plain 8.3 names (else errAccessDenied). A file
/// goes only while it has the time, the size and the kind of entry that the second scan recorded
/// (else errFileChanged).
class TUndoRun {
public:
    /// The list must not change while the run lives. Its outcomes are cleared when the run goes.
    TUndoRun(TDifferenceList& list, Byte options, TUndoUser& user);
    ~TUndoRun();

    TUndoRun(const TUndoRun&) = delete;
    TUndoRun& operator=(const TUndoRun&) = delete;

    /// The steps of a whole run: one for each added item, whether the options cover it or not.
    int AddedCount() const { return static_cast<int>(Added.size()); }

    bool HasMore() const { return !Cancelled && Next < Added.size(); }
    bool WasCancelled() const { return Cancelled; }
    /// True once the user has agreed to all that is left, or when nobody is asked.
    bool DeletesUnasked() const;

    /// Deals with the next item, while there are more.
    void NextStep();

    /// Lets go of the drive while no steps are taken.
    void Rest() { Eraser.Rest(); }

private:
    void ConfirmAndDelete(TDifference& item, const std::string& path);
    void DeleteItem(TDifference& item);

    std::vector<TDifference*> Added; ///< in the order of deleting
    Byte Drive;                      ///< of the second scan: 1 = A
    Byte Options;
    TUndoUser& User;
    TEraser Eraser;
    std::size_t Next = 0;
    bool YesAll = false;
    bool NoAll = false;
    bool SkipAll = false;
    bool Cancelled = false;
};

} // namespace tavrolin
