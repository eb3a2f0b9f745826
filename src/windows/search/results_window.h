#pragma once

#include "platform/ui/dialog.h"
#include "shell/controls/command_button.h"
#include "shell/controls/printable.h"
#include "windows/search/found_file_list.h"

namespace tavrolin {

/// Runs one search in the background and lists its matches. Find First pauses at each of them.
/// The catalogue cannot change while such a window is open.
class TSearchResultsWindow : public TDialog, public TPrintable {
public:
    TSearchResultsWindow(const TSearchCriteriaRec& criteria, bool findAll);

    TSizeLimits SizeLimits() const override;
    void HandleEvent(TEvent& event) override;

private:
    void Step();
    void Report(TSearchNews news);
    void Resume();
    void Pause();
    void StopRunning();
    void ViewFocusedMatch();
    void ShowScanOfFocusedMatch();
    bool HandleCommand(Word command);
    void HandleBroadcast(TEvent& event);

    TSearchRun Run;
    bool Running;
    bool Stepping = false;
    TScanHeaderRec Header; ///< the one that is shown
    TFoundFileList* List;
    TVarButton* StopButton;
};

} // namespace tavrolin
