#pragma once

#include "platform/ui/dialog.h"
#include "shell/controls/var_text.h"

#include <string>

namespace tavrolin {

// The two questions of an undo run.

/// A box that also ends on the answers for all items, and on cmSkip.
class TChoiceDialog : public TDialog {
public:
    TChoiceDialog(int height, std::string title);

    void HandleEvent(TEvent& event) override;
};

/// Asks before a deletion. One box can serve many questions, and stay on the desktop between them.
class TConfirmationBox : public TChoiceDialog {
public:
    TConfirmationBox();

    /// Runs the box: cmYes, cmYesAll, cmNo, cmNoAll or cmCancel.
    Word Ask(std::string_view path);

private:
    TVarText& FirstLine;
    TVarText& SecondLine;
};

/// Says why a path was not deleted: cmSkip, cmSkipAll or cmCancel.
Word AskSkipOrCancel(std::string reason, std::string_view path);

} // namespace tavrolin
