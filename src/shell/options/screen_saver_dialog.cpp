/*
 * Edits the running saver's Config in a modal dialog and replaces it as a whole on acceptance.
 * ScreenSaver must not be null, so this needs a living application. Both numbers are held to 1 to
 * 9999 by a validator, which the reading back relies on.
 */
#include "shell/options/screen_saver_dialog.h"

#include "platform/ui/button.h"
#include "platform/ui/cluster.h"
#include "platform/ui/dialog.h"
#include "platform/ui/input_line.h"
#include "platform/ui/static_text.h"
#include "shell/controls/help_contexts.h"
#include "shell/options/screen_saver.h"

namespace tavrolin {
namespace {

TInputLine& AddNumber(TDialog& dialog, int row, std::string label, Word help, std::int64_t value) {
    auto& input = dialog.Add<TInputLine>(
        {37, row, 43, row + 1}, 4, std::make_unique<TRangeValidator>(1, TSaverOptions::Longest));
    dialog.Add<TLabel>({2, row, 36, row + 1}, std::move(label), input);
    input.SetData(std::to_string(value));
    return input.WithHelp(help);
}

// Meant for an accepted dialog: value() has no fallback for text that is not a number.
int NumberIn(const TInputLine& input) {
    return ParseNumber(input.GetData()).value();
}

} // namespace

void SetupScreenSaver() {
    TSaverOptions& config = ScreenSaver->Config;

    TDialog dialog({0, 0, 46, 11}, "Setup Screen Saver", hcScreenSaverDialog);
    auto& active = dialog.Add<TCheckBoxes>({37, 2, 42, 3}, {" "}).WithHelp(hcSaverActive);
    dialog.Add<TLabel>({2, 2, 36, 3}, "~S~creen Saver Active", active);
    // The delay is stored in hundredths but edited in whole seconds, rounded down: 250 hundredths
    // show as 2, and accepting that stores 200.
    const auto& delay = AddNumber(dialog, 4, "~D~elay before activation (sec)", hcSaverDelay,
                                  std::chrono::floor<std::chrono::seconds>(config.Delay).count());
    const auto& interval = AddNumber(dialog, 6, "~T~ime between redraws (1/100 sec)", hcSaverRedraw,
                                     config.RedrawInterval.count());
    dialog.Add<TButton>({10, 8, 20, 10}, "O~k~", cmOK, bfDefault).WithHelp(hcOkButton);
    dialog.Add<TButton>({24, 8, 34, 10}, "Cancel", cmCancel).WithHelp(hcCancelButton);

    active.SetData(config.Active ? 1 : 0);
    if (ExecuteDialog(dialog) != cmCancel) {
        // The seconds convert to hundredths by themselves, so 120 becomes 12000.
        config = {.Active = active.GetData() == 1,
                  .RedrawInterval = THundredths(NumberIn(interval)),
                  .Delay = std::chrono::seconds(NumberIn(delay))};
    }
}

} // namespace tavrolin
