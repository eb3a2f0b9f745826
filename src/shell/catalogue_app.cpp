/*
 * Starts the program up, shuts it down and handles the events that belong to the application as a
 * whole. The constructor builds the menu bar and status line, and Start then does the rest in a
 * fixed order, from the memory check to the opening of the catalogue. After that GetEvent catches
 * the help key, HandleEvent carries out commands that the views left over, and Idle makes sure
 * that there is a catalogue to work with.
 */
#include "shell/catalogue_app.h"

#include "platform/base/memory.h"
#include "platform/dos/directory.h"
#include "platform/dos/machine.h"
#include "platform/dos/path.h"
#include "platform/dos/processor_mode.h"
#include "platform/ui/menu_view.h"
#include "platform/ui/system_error.h"
#include "scanstore/catalogue.h"
#include "scanstore/messages.h"
#include "scanstore/settings.h"
#include "shell/catalogue_setup.h"
#include "shell/catalogue_status_line.h"
#include "shell/configuration.h"
#include "shell/controls/commands.h"
#include "shell/controls/recent_list.h"
#include "shell/dispatch.h"
#include "shell/gadgets.h"
#include "shell/help/help.h"
#include "shell/introduction.h"
#include "shell/menus.h"
#include "shell/options/video_modes.h"
#include "shell/window_commands.h"

namespace tavrolin {
namespace {

constexpr std::int64_t LeastFreeMemory = 50000;
constexpr int SafetyPoolParagraphs = 1024;

bool CheckFreeMemory() {
    if (MemAvail() >= LeastFreeMemory) {
        return true;
    }
    MessageBoxSized(60, 13,
                    "There is insufficient RAM to run this program\r\r"
                    "Please increase available RAM (for DOS programs) and re-run this program\r\r"
                    "Select OK to exit program",
                    mfError | mfOKButton);
    return false;
}

TSysErrorAnswer RecordSysError(int errorCode, int drive) {
    LastSysError = TSysError{errorCode, drive};
    const TSysErrorAnswer answer = SystemError(errorCode, drive);
    ScreenSaver->Wake(); // The prompt reads its key past the event loop.
    return answer;
}

} // namespace

TCatalogueApp::TCatalogueApp() {
    // The far edges of a rectangle lie outside it: on a screen of 80 by 25 this is {0, 24, 80,
    // 25}, the bottom row.
    StatusLine = &Add<TCatalogueStatusLine>({0, Size.Y - 1, Size.X, Size.Y});
    MenuBar = &Add<TMenuBar>({0, 0, Size.X, 1}, NewMainMenuBar());
}

TCatalogueApp::~TCatalogueApp() {
    RecentList = {};
    CloseCatalogue();
    // Comes last, so the handler is still in place while the catalogue is being closed.
    RemoveCritErr();
}

bool TCatalogueApp::Start() {
    if (!CheckFreeMemory()) {
        return false;
    }
    Add<TClockGadget>({Size.X - 5, 0, Size.X, 1});
    Add<TMemoryGadget>({Size.X - 9, Size.Y - 1, Size.X, Size.Y});
    InstallCritErr();
    SysErrorFunc = RecordSysError;
    LowMemSize = SafetyPoolParagraphs;
    // Must precede the next two calls: ResetConfiguration takes ProgramDir as the default data
    // directory, and LoadConfiguration looks for its file there. The reset comes before the load
    // because a missing file leaves the settings untouched.
    ProgramDir = FSplit(ProgramPath()).Dir;
    ResetConfiguration();
    LoadConfiguration();

    ShowIntroduction();
    // Until here F1 does nothing, so help cannot open over the introduction.
    HelpAllowed = true;
    std::ignore = ChDir(Settings.DataDir);
    OpenCatalogueAtStart();
    // Noted before the wide mode setting is followed, which may change the mode.
    StartScreenMode = ScreenMode;
    FollowWideModeSetting();
    return true;
}

void TCatalogueApp::GetEvent(TEvent& event) {
    TScreenSaverApp::GetEvent(event);
    // HelpActive keeps a second F1 from opening help on top of help.
    if ((event.IsKey(kbF1) || event.IsCommand(cmContextHelp)) && HelpAllowed && !HelpActive) {
        ShowContextHelp();
        ClearEvent(event);
    }
}

void TCatalogueApp::HandleEvent(TEvent& event) {
    if (event.What == evMouseDown && event.Buttons == mbRightButton) {
        ShowLocalMenu(event);
    }
    // The views get the event first; a command they have taken no longer matches the tests below.
    TApplication::HandleEvent(event);
    if (event.IsCommand(cmLocalMenu)) {
        ShowLocalMenu(event);
    } else if (event.What == evCommand && Dispatch(event.Command)) {
        ClearEvent(event);
    }
}

void TCatalogueApp::Idle() {
    // Whoever gives up the catalogue posts cmQuit. To get here, a window must have refused that.
    if (Catalogue == nullptr && &TopView() == this) {
        SetupCatalogue();
    }
    UpdateWindowCommands();
    TApplication::Idle();
}

} // namespace tavrolin
