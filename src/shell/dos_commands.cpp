#include "shell/dos_commands.h"

#include "platform/base/text.h"
#include "platform/dos/errors.h"
#include "platform/dos/interpreter.h"
#include "platform/dos/processor_mode.h"
#include "platform/terminal/mouse.h"
#include "platform/terminal/plain_terminal.h"
#include "scanstore/messages.h"
#include "shell/configuration.h"
#include "shell/controls/common_dialogs.h"
#include "shell/options/screen_saver.h"

namespace tavrolin {
namespace {

constexpr int LongestCommand = 80;

void SuspendProgram() {
    SoftMouseCursorOff();
    RemoveCritErr();
    Application->Suspend();
}

/// `error` is what starting the interpreter gave.
void ResumeProgram(int error) {
    Application->Resume();
    InstallCritErr();
    ScreenSaver->Wake();
    if (IsWideMode(ScreenMode)) {
        ScreenMode = LowByte(ScreenMode);
        SoftMouseCursorOn();
        ShowMouse();
    }
    if (error == errNotEnoughMemory) {
        MessageBoxSized(42, 9, "\3Insufficient memory for DOS shell", mfError | mfOKButton);
    } else if (error != errNone) {
        ShowErrorDialog(error, InterpreterTitle());
    }
}

} // namespace

void ExecuteDosCommand() {
    RefreshConfiguration();
    const auto command =
        InputBoxSized(65, 8, "Execute DOS command", "Enter required command", LongestCommand);
    if (!command || Trim(*command).empty()) {
        return;
    }
    SuspendProgram();
    const int error = RunInterpreter("/C" + *command);
    if (error == errNone) {
        PrintStr("Press any key to return to Tavrolin..");
        WaitForKey();
        PrintStr("\r\n");
    }
    ResumeProgram(error);
}

void DosShell() {
    RefreshConfiguration();
    SuspendProgram();
    PrintStr("Type EXIT to return to Tavrolin...\r\n");
    ResumeProgram(RunInterpreter(""));
}

} // namespace tavrolin
