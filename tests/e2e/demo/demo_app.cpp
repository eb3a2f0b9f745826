/*
 * Runs a small program that tries out the terminal interface. GetEvent notes each key and mouse
 * gesture before the application goes on with it, and the events window shows these notes through
 * a callback. HandleEvent carries out the menu's commands, two of which crash the program on
 * purpose, which is why the constructor sets the crash report before anything else.
 */
#include "e2e/demo/demo_app.h"

#include "platform/base/text.h"
#include "platform/terminal/plain_terminal.h"
#include "platform/ui/button.h"
#include "platform/ui/cluster.h"
#include "platform/ui/dialog.h"
#include "platform/ui/input_line.h"
#include "platform/ui/list_viewer.h"
#include "platform/ui/menu_view.h"
#include "platform/ui/static_text.h"
#include "platform/ui/status_line.h"

#include <cstdlib>

namespace tavrolin {
namespace {

constexpr Word cmShowDialog = 200;
constexpr Word cmHoldKeys = 201;
constexpr Word cmStepOut = 202;
constexpr Word cmOverflowStack = 203;
constexpr Word cmAbort = 204;

// Recurses until the stack runs out. The volatile local, passed on by reference, needs a place in
// every frame, and the addition after the call keeps the compiler from turning the recursion into
// a loop.
int Descend(const volatile int& depth) {
    const volatile int deeper = depth + 1;
    return deeper > 0 ? Descend(deeper) + deeper : 0;
}

TMenu MainMenu() {
    return {NewSubMenu("~D~emo", hcNoContext,
                       {NewItem("~O~ptions...", "F2", kbF2, cmShowDialog, hcNoContext),
                        NewItem("~H~old keys", "F7", kbF7, cmHoldKeys, hcNoContext),
                        NewItem("~S~tep out", "F8", kbF8, cmStepOut, hcNoContext),
                        NewItem("Overflow the stac~k~", cmOverflowStack, hcNoContext),
                        NewItem("~A~bort", cmAbort, hcNoContext), NewLine(),
                        NewItem("E~x~it", "Alt+X", kbAltX, cmQuit, hcNoContext)})};
}

void ShowDialog() {
    TDialog dialog({0, 0, 44, 12}, "Options");
    // The label below is tied to this input line, so the line has to exist first.
    auto& name = dialog.Add<TInputLine>({10, 2, 41, 3}, 60);
    dialog.Add<TLabel>({2, 2, 9, 3}, "~N~ame", name);
    dialog.Add<TCheckBoxes>({3, 5, 20, 7}, {"~H~idden", "~S~ystem"});
    dialog.Add<TRadioButtons>({23, 5, 41, 7}, {"~A~scending", "~D~escending"});
    dialog.Add<TButton>({9, 9, 21, 11}, "O~k~", cmOK, bfDefault);
    dialog.Add<TButton>({23, 9, 35, 11}, "Cancel", cmCancel);
    // Nothing reads the controls afterwards, so what was entered is dropped with the dialog.
    ExecuteDialog(dialog);
}

} // namespace

TDemoApp::TDemoApp() {
    // The code and address of a crash are not known yet, so marks hold their places in the text.
    SetCrashReport(FormatStr("Error %s at %s\r\n",
                             {std::string(CrashCodeMark), std::string(CrashAddressMark)}));
    MenuBar = &Add<TMenuBar>({0, 0, Size.X, 1}, MainMenu());
    // The range covers every 16-bit help context, so this one definition serves everywhere.
    const std::vector<TStatusDef> definitions = {
        {0, 0xFFFF,
         StdStatusKeys({{"~Alt+X~ Exit", kbAltX, cmQuit}, {"~F10~ Menu", kbF10, cmMenu}})}};
    StatusLine = &Add<TStatusLine>({0, Size.Y - 1, Size.X, Size.Y}, definitions);
    AddEventWindow();
    AddListWindow();
}

void TDemoApp::GetEvent(TEvent& event) {
    if (event.What == evKeyDown) {
        // Keys are noted before the check for held keys, so the events window goes on naming them.
        // A held key is then replaced by an empty event, which makes even Alt+X and F10 do
        // nothing.
        ++KeyCount;
        LatestKey = event.Key;
        LatestShiftState = GetShiftState();
        if (KeysHeld) {
            event = {};
        }
    } else if (event.What == evMouseDown) {
        LatestPress = FormatStr("%s %s at %d,%d", {event.Buttons == mbLeftButton ? "Left" : "Right",
                                                   event.Double ? "double click" : "click",
                                                   event.Where.X, event.Where.Y});
    } else if (event.What == evMouseMove) {
        LatestDrag = FormatStr("Drag to %d,%d", {event.Where.X, event.Where.Y});
    }
    TApplication::GetEvent(event);
}

void TDemoApp::HandleEvent(TEvent& event) {
    TApplication::HandleEvent(event);
    if (event.IsCommand(cmShowDialog)) {
        ShowDialog();
    } else if (event.IsCommand(cmHoldKeys)) {
        KeysHeld = true;
    } else if (event.IsCommand(cmStepOut)) {
        // The prompt is written as plain output, so the interface has to be suspended first. It
        // resumes only after a key, or the prompt would vanish at once.
        Suspend();
        PrintStr("Press any key.");
        WaitForKey();
        Resume();
    } else if (event.IsCommand(cmOverflowStack)) {
        // Storing the result keeps the call from being dropped as unused. Counter starts at 0, so
        // the first depth is 1 and the recursion goes on.
        Counter = Descend(Counter);
    } else if (event.IsCommand(cmAbort)) {
        std::abort();
    }
}

void TDemoApp::AddListWindow() {
    // Only a dialog has colours for a list.
    auto& window = Desktop->Add<TDialog>({2, 1, 38, 18}, "List");
    window.MoveTo({2, 1});
    // Lets the window be resized and zoomed, so its contents need grow modes: ten more columns
    // move the scroll bar from 35 to 45, and the list's right edge moves with it.
    window.Flags |= wfGrow | wfZoom;
    auto& bar = window.Add<TScrollBar>({35, 1, 36, 16});
    bar.GrowMode = gfGrowLoX | gfGrowHiX | gfGrowHiY;
    auto& list = window.Add<TListBox>({1, 1, 35, 16}, bar).WithGrowMode(gfGrowHiX | gfGrowHiY);
    std::vector<std::string> items;
    // The list shows 15 rows, so 100 items give it plenty to scroll. Three digits keep them
    // equally wide, from "Item 001" to "Item 100".
    for (int number = 1; number <= 100; ++number) {
        items.push_back(FormatStr("Item %03d", {number}));
    }
    list.NewList(std::move(items));
}

void TDemoApp::AddEventWindow() {
    auto& window = Desktop->Add<TDialog>({42, 1, 77, 8}, "Events");
    window.MoveTo({42, 1});
    // The callback reads the fields when it is called, so the text follows later events. Its six
    // values have to keep the order and types of the format's markers; each \r starts a new line.
    window.Add<TParamText>({2, 1, 33, 6}, "Key %d: %04x shift %d.\r%s\r%s\rCounter %d", [this] {
        return TParamText::TParams{KeyCount,    LatestKey,  LatestShiftState,
                                   LatestPress, LatestDrag, Counter};
    });
}

} // namespace tavrolin
