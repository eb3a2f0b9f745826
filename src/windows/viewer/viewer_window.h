#pragma once

#include "platform/ui/window.h"
#include "scanstore/scan_reader.h"
#include "shell/controls/printable.h"
#include "windows/viewer/file_list.h"
#include "windows/viewer/scan_tree.h"

namespace tavrolin {

/// One stored scan: its directory tree, the files of the focused directory, and what the scan is.
class TScanViewWindow : public TWindow, public TPrintable {
public:
    /// The reader stands at the root.
    explicit TScanViewWindow(TScanReader reader);

    TScanReader Reader;
    TViewOptionsRec ViewOptions = ScanViewDefaults;
    TScanTree* Tree = nullptr;
    TScanFileList* FileList = nullptr;

    TSizeLimits SizeLimits() const override;
    TPalette GetPalette() const override { return PaletteRun<128, 20>; }
    void HandleEvent(TEvent& event) override;

private:
    void AddTreePane();
    void AddFilePane();
    void ShowViewerMenu(TEvent& event);
    bool ChangeOption(Word command);
};

} // namespace tavrolin
