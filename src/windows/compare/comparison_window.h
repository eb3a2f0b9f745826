#pragma once

#include "platform/dos/file.h"
#include "platform/ui/dialog.h"
#include "shell/controls/printable.h"
#include "shell/controls/var_text.h"
#include "windows/compare/difference_list_viewer.h"

namespace tavrolin {

/// Shows a difference list, to be pruned, printed and saved. It keeps its file to itself for as
/// long as it lives. It may run modally, on a list that its caller goes on using.
class TComparisonWindow : public TDialog, public TPrintable {
public:
    /// Without a file name the list counts as modified.
    TComparisonWindow(const std::string& fileName, std::shared_ptr<TDifferenceList> list,
                      bool modified = false);

    const std::string& GetFileName() const { return FileName; }
    /// True while the list differs from its file.
    bool IsModified() const { return Modified; }

    TSizeLimits SizeLimits() const override;
    void Draw(TCanvas& canvas) const override;
    void HandleEvent(TEvent& event) override;
    /// Before the program quits, offers to save.
    bool Valid(Word command) override;

private:
    void SetFileName(std::string fileName);
    void UpdateControls();
    void DeleteMarked();
    bool AskSave();
    void Save();
    void CloseIfSaved(Word command);

    std::shared_ptr<TDifferenceList> List;
    std::string FileName;
    TFile ScanFile;
    bool Modified;
    TDifferenceListViewer* ListViewer;
    TVarLabel* CountLabel;
};

/// Opens a window on the list, a step away from another such window.
void ShowComparison(const std::string& fileName, std::shared_ptr<TDifferenceList> list);

/// Asks for a comparison file and shows it.
void OpenComparisonFile();

} // namespace tavrolin
