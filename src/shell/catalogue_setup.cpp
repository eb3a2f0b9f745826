/*
 * Finds the program a usable catalogue at start-up, after a change of data directory and after the
 * options are reloaded. All three ways fall back on SetupCatalogue, which repeats its dialog until
 * a choice works or the user exits. A new catalogue is made known through AdoptCatalogue, which
 * tells the views first and then saves the configuration.
 */
#include "shell/catalogue_setup.h"

#include "platform/dos/directory.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/dialog.h"
#include "platform/ui/static_text.h"
#include "scanstore/catalogue.h"
#include "scanstore/file_checks.h"
#include "scanstore/messages.h"
#include "scanstore/settings.h"
#include "shell/configuration.h"
#include "shell/controls/commands.h"
#include "shell/controls/help_contexts.h"
#include "shell/options/data_dir_dialog.h"
#include "shell/options/video_modes.h"

namespace tavrolin {
namespace {

class TMissingCatalogueDialog : public TDialog {
public:
    TMissingCatalogueDialog()
        : TDialog({0, 0, 66, 10}, "Missing Catalogue Warning", hcMissingCatalogueDialog) {
        // Without the close box the dialog is left by its three buttons.
        Flags &= ~wfClose;
        Add<TStaticText>({3, 2, 63, 7},
                         "\3Unable to find a current catalogue file !\r\r"
                         "If this is the first time the program has been run select Setup default");
        Add<TButton>({2, 7, 22, 9}, "Setup default", cmSetupDefaultData)
            .WithHelp(hcSetupDefaultButton);
        Add<TButton>({23, 7, 43, 9}, "Exit program", cmCancel).WithHelp(hcExitProgramButton);
        Add<TButton>({44, 7, 64, 9}, "Set data path", cmSetDataPath).WithHelp(hcSetDataPathButton);
    }

    void HandleEvent(TEvent& event) override {
        // Esc would otherwise act as cmCancel, and that choice quits the program.
        if (event.IsKey(kbEsc)) {
            ClearEvent(event);
        }
        // TDialog ends by itself on cmCancel, but these two commands have to be named.
        EndModalOn(event, {cmSetupDefaultData, cmSetDataPath});
        TDialog::HandleEvent(event);
    }
};

bool SetupDefaultData() {
    Settings.DataDir = ProgramDir + "DATA";
    // MkDir is tried when the directory cannot be entered, so an existing DATA directory is simply
    // used.
    if (ChDir(Settings.DataDir) != errNone && MkDir(Settings.DataDir) != errNone) {
        MessageBoxSized(40, 9, "\3Unable to create 'DATA' sub-directory  for catalogue",
                        mfError | mfOKButton);
        return false;
    }
    // A new catalogue is created only where the file is missing. One that exists is opened
    // instead, so Setup default does not overwrite it.
    if (IsMissingFile(CanOpenFile(CataloguePath())) && LoadCatalogue(stCreate) == errNone) {
        return true;
    }
    return OpenCatalogue();
}

/// True when there is no catalogue, or one that cannot be trusted with a change.
bool NeedsSetup() {
    // A catalogue that is damaged because memory ran out does not count, as setting up another
    // would not help.
    return Catalogue == nullptr || (Catalogue->IsDamaged() && !Catalogue->RanOutOfMemory());
}

bool SetDataPath() {
    // Cancelling the directory dialog does not end the attempt: the directory already set is tried
    // again.
    if (const auto dir = EditDataDirectory(Settings.DataDir)) {
        Settings.DataDir = *dir;
        std::ignore = ChDir(*dir);
    }
    if (!OpenCatalogue()) {
        return false;
    }
    // A damaged catalogue would fail the next Store Scan, so the user chooses again.
    if (NeedsSetup()) {
        CloseCatalogue();
        return false;
    }
    return true;
}

void AdoptCatalogue() {
    Message(*Application, evBroadcast, cmCatalogueChanged);
    SaveConfiguration();
}

void ChangeDataDirectory(const std::string& dir) {
    // Compared before Settings changes. Naming the directory in use just makes it current again;
    // its catalogue stays open and the windows are not asked.
    const bool inUse = dir == Settings.DataDir;
    if (!inUse && !CatalogueChangeAllowed()) {
        return;
    }
    std::ignore = ChDir(dir);
    if (inUse) {
        return;
    }
    Settings.DataDir = dir;
    // SetupCatalogue adopts what it finds, so AdoptCatalogue is called here only when the first
    // attempt succeeded.
    if (!OpenCatalogue() || NeedsSetup()) {
        SetupCatalogue();
    } else {
        AdoptCatalogue();
    }
}

} // namespace

void OpenCatalogueAtStart() {
    // A catalogue held by another program is no reason to set up a new one, so this case quits.
    // Other failures are judged by what was loaded.
    if (LoadCatalogue() == errAccessDenied) {
        MessageBoxSized(60, 10,
                        "\3The catalogue file is in use by another program !\r\r"
                        "\3 Press OK to exit program",
                        mfError | mfOKButton);
        PostEvent(*Application, evCommand, cmQuit);
    } else if (NeedsSetup()) {
        SetupCatalogue();
    }
}

void SetupCatalogue() {
    // Catalogue stays null while the dialog is up, and it is still null if the user exits.
    CloseCatalogue();
    TMissingCatalogueDialog dialog;
    while (true) {
        const Word choice = ExecuteDialog(dialog);
        if (choice == cmCancel) {
            PostEvent(*Application, evCommand, cmQuit);
            return;
        }
        // cmCancel has returned above, so whatever is not Setup default is Set data path. A failed
        // choice shows the same dialog again.
        if (choice == cmSetupDefaultData ? SetupDefaultData() : SetDataPath()) {
            AdoptCatalogue();
            return;
        }
    }
}

void ChangeDirectories() {
    if (const auto dir = EditDataDirectory(Settings.DataDir)) {
        ChangeDataDirectory(*dir);
    }
}

void ReloadOptions() {
    std::string dir = Settings.DataDir;
    LoadConfiguration();
    FollowWideModeSetting();
    // The settings name the directory in use until the change has been allowed.
    if (std::swap(dir, Settings.DataDir); dir != Settings.DataDir) {
        ChangeDataDirectory(dir);
    }
}

} // namespace tavrolin
