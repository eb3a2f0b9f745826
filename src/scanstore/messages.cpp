/*
 * Shows message boxes and reports errors. ShowErrorDialog settles the drive and the text while the
 * error state is still there, then clears that state, and only then runs the dialog.
 */
#include "scanstore/messages.h"

#include "platform/dos/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/dialog.h"
#include "platform/ui/static_text.h"
#include "scanstore/error_text.h"

namespace tavrolin {

Word MessageBoxSized(int width, int height, std::string_view text, Word options) {
    return MessageBoxRect({width - 1, height - 1}, text, options);
}

void ShowErrorDialog(int code, std::string_view fileName) {
    // The last critical error may be an old one, of another drive, that nobody reported.
    const int drive = FailedDrive > 0 ? FailedDrive - 1 : LastSysError.value_or(TSysError{}).Drive;
    TDialog dialog({0, 0, 50, 8}, "Error");
    // The leading \3 centres the text. FailedDrive counts from 1 and the drive passed here from 0,
    // so 3 becomes 2 for C.
    dialog.Add<TStaticText>({2, 2, 49, 3}, "\3" + DosErrorText(code, drive, fileName));
    dialog.Add<TButton>({18, 5, 32, 7}, "O~k~", cmOK, bfDefault);

    LastSysError.reset();
    InOutRes = errNone;
    DosError = errNone;
    ExecuteDialog(dialog);
}

} // namespace tavrolin
