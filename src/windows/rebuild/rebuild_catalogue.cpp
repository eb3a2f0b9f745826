/*
 * Leads the user from the command to the rebuild itself. Open windows can refuse it first; then
 * come an explanation and the options, and only a confirmed set of options reaches RunRebuild.
 * Leaving either dialog in another way ends the command before the rebuild has touched anything.
 */
#include "windows/rebuild/rebuild_catalogue.h"

#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/cluster.h"
#include "platform/ui/dialog.h"
#include "platform/ui/static_text.h"
#include "scanstore/commands.h"
#include "scanstore/messages.h"
#include "shell/controls/commands.h"
#include "shell/controls/help_contexts.h"
#include "windows/rebuild/rebuild_progress_dialog.h"

namespace tavrolin {
namespace {

// The check boxes of the options dialog.
constexpr std::uint32_t DeleteCorruptBit = 1;
// Bits count from the first box of their own group. The second action box is therefore 2, while
// the confirmation group starts again at 1.
constexpr std::uint32_t DetailedCheckBit = 2;
constexpr std::uint32_t PromptBit = 1;

// Each broadcast asks the open windows a question, and a reply other than null means that one of
// them has answered to it. The first such reply is enough to refuse, and the remaining questions
// are then not sent.
bool RebuildBlocked() {
    if (Message(*Application, evBroadcast, cmLocksCatalogue) == nullptr &&
        Message(*Application, evBroadcast, cmHasSelectedScans) == nullptr &&
        Message(*Desktop, evBroadcast, cmFindScanView) == nullptr) {
        return false;
    }
    MessageBoxSized(50, 12,
                    "This function requires that no other windows that show disk scans or "
                    "catalogue entries are open\r\rPlease close other windows and select again",
                    mfInformation | mfOKButton);
    return true;
}

bool ShowRebuildInformation() {
    TDialog dialog({0, 0, 63, 10}, "Information", hcRebuildInfo);
    dialog.Add<TStaticText>(
        {2, 2, 61, 6}, "This option will rebuild the catalogue of disk scans from the scans that "
                       "are found in the directory specified in the OPTIONS/DIRECTORIES window.");
    dialog.Add<TButton>({15, 7, 30, 9}, "~C~ontinue", cmOK, bfDefault).WithHelp(hcContinueButton);
    dialog.Add<TButton>({33, 7, 48, 9}, "Cancel", cmCancel).WithHelp(hcCancelButton);
    return ExecuteDialog(dialog) == cmOK;
}

std::optional<TRebuildOptions> AskRebuildOptions() {
    using TItems = std::vector<std::string>;
    TDialog dialog({0, 0, 58, 13}, "Rebuild Catalogue Options", hcRebuildOptions);
    auto& action = dialog.Add<TCheckBoxes>(
        {2, 3, 56, 5}, TItems{"Delete corrupt scan files from disk",
                              "Perform detailed check of scans (slows rebuild)"});
    action.WithHelp(hcRebuildAction);
    dialog.Add<TLabel>({2, 2, 30, 3}, "Action:", action);
    auto& confirm = dialog.Add<TCheckBoxes>({2, 7, 56, 8}, TItems{"Prompt before each deletion"});
    confirm.WithHelp(hcRebuildConfirm);
    dialog.Add<TLabel>({2, 6, 30, 7}, "Confirmation:", confirm);
    dialog.Add<TButton>({7, 10, 26, 12}, "~S~tart Rebuild", cmOK).WithHelp(hcStartRebuildButton);
    dialog.Add<TButton>({32, 10, 51, 12}, "Cancel", cmCancel).WithHelp(hcCancelButton);

    // The boxes start out like the defaults of TRebuildOptions: deletion and prompting on, the
    // detailed check off.
    action.SetData(DeleteCorruptBit);
    confirm.SetData(PromptBit);
    // Any other way out of the dialog gives no options at all, so half-made choices are dropped.
    if (ExecuteDialog(dialog) != cmOK) {
        return std::nullopt;
    }
    // An action value of 3 turns both options on, since 3 & 1 and 3 & 2 are both nonzero. A value
    // of 2 asks for the detailed check and leaves corrupt files on the disk.
    return TRebuildOptions{.DeleteCorrupt = (action.GetData() & DeleteCorruptBit) != 0,
                           .DetailedCheck = (action.GetData() & DetailedCheckBit) != 0,
                           .Prompt = (confirm.GetData() & PromptBit) != 0};
}

} // namespace

void RebuildCatalogue() {
    // The order matters: when windows are in the way, the explanation is not shown.
    if (RebuildBlocked() || !ShowRebuildInformation()) {
        return;
    }
    if (const auto options = AskRebuildOptions()) {
        RunRebuild(*options);
    }
}

} // namespace tavrolin
