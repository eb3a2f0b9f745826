/*
 * Adds drive and name checks to the platform's file dialog through its virtual hooks, and shares
 * the drive check with DirectoryPathValid.
 */
#include "shell/controls/file_select_dialog.h"

#include "platform/dos/path.h"
#include "scanstore/drives.h"
#include "scanstore/file_checks.h"
#include "scanstore/file_names.h"

namespace tavrolin {
namespace {

bool NamesDriveThatIsNotReady(std::string_view path) {
    const int drive = DriveNumber(PathDriveLetter(path));
    // Drive number 0 and drives that do not exist give false, so "not ready" is kept for a drive
    // that is there.
    return drive != 0 && DriveExists(drive) && !DriveReady(drive);
}

} // namespace

bool TFileSelectDialog::AcceptDrive(std::string_view typed) {
    if (NamesDriveThatIsNotReady(typed)) {
        Complain("Drive not ready.");
        return false;
    }
    return true;
}

bool TFileSelectDialog::DirectoryValid(std::string_view path) const {
    return DirectoryPathValid(path);
}

bool TFileSelectDialog::FileNameValid(std::string_view path) const {
    return TFileDialog::FileNameValid(path) && ValidFileName(path);
}

void TFileSelectDialog::Complain(const std::string& text) {
    // The leading \3 centres the text.
    TFileDialog::Complain("\3" + text);
}

bool DirectoryPathValid(std::string_view path) {
    // The drive is asked first, so that DirectoryExists is not tried on one that is not ready.
    return !NamesDriveThatIsNotReady(path) && DirectoryExists(path);
}

} // namespace tavrolin
