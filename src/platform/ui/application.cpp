/*
 * Runs the program's outermost view and holds the screen, the events and the system error handling
 * for as long as it lives. Resume takes these three and Suspend gives them back in the opposite
 * order. FollowScreenMode must run after each mode change, to match palette and bounds to the new
 * screen.
 */
#include "platform/ui/application.h"

#include "platform/base/memory.h"
#include "platform/dos/critical_error.h"
#include "platform/ui/message_box.h"
#include "platform/ui/status_line.h"
#include "platform/ui/system_error.h"

namespace tavrolin {

TApplication::TApplication() : TGroup({}) {
    Application = this;
    SysErrorFunc = SystemError;
    SetCommands(TCommandSet::All());
    // Must come before the desktop is added, because it gives this group the bounds that GetExtent
    // reads.
    Resume();
    TGroup::SetState(sfSelected, true);
    TGroup::SetState(sfFocused, true);
    TGroup::SetState(sfModal, true);
    Desktop = &Add<TDesktop>(GetExtent().Grown({0, -1}));
}

TApplication::~TApplication() {
    // The views go first, while there is still an application for them to leave.
    Freed.clear();
    while (!Subviews().empty()) {
        Remove(*Subviews().back());
    }
    Suspend();
    Application = nullptr;
    Desktop = nullptr;
    MenuBar = nullptr;
    StatusLine = nullptr;
}

void TApplication::Run() {
    Execute(*this);
}

void TApplication::GetEvent(TEvent& event) {
    if (StatusLine == nullptr) {
        return;
    }
    // The status line gets these events first, and the caller receives whatever it leaves in
    // event.
    if (event.What == evKeyDown ||
        (event.What == evMouseDown && StatusLine->MouseInView(event.Where))) {
        StatusLine->HandleEvent(event);
    }
}

void TApplication::Idle() {
    Message(*this, evIdle, cmNone);
}

void TApplication::OutOfMemory() {
    MessageBox("Not enough memory to complete operation", mfError | mfOKButton);
}

void TApplication::SetScreenMode(Word mode) {
    SetVideoMode(mode);
    FollowScreenMode();
}

void TApplication::Suspend() {
    DoneSysError();
    DoneEvents();
    DoneVideo();
}

void TApplication::Resume() {
    InitVideo();
    InitEvents();
    InitSysError();
    FollowScreenMode();
}

void TApplication::FollowScreenMode() {
    // The low byte leaves out the font, so 0x0103 is treated as smCO80.
    const Byte mode = LowByte(ScreenMode);
    ShowMarkers = mode == smMono;
    PaletteIndex = mode == smMono ? 2 : mode == smBW80 ? 1 : 0;
    TGroup::ChangeBounds(TRect::At({}, ScreenBuffer.Size));
}

void TApplication::HandleEvent(TEvent& event) {
    TGroup::HandleEvent(event);
    // Tested after the group has handled the event, so a subview can take cmQuit first.
    if (event.IsCommand(cmQuit)) {
        EndModal(cmQuit);
        ClearEvent(event);
    }
}

void TApplication::DestroyLater(std::unique_ptr<TView> view) {
    Freed.push_back(std::move(view));
}

void TApplication::DestroyFreedViews() {
    while (!Freed.empty()) {
        // Each view leaves the list before it is destroyed, so its destructor may call
        // DestroyLater, and the loop picks up what that adds.
        const auto view = std::move(Freed.back());
        Freed.pop_back();
    }
}

bool ValidView() {
    if (LowMemory()) {
        Application->OutOfMemory();
        return false;
    }
    return true;
}

Word ExecuteDialog(TView& dialog) {
    // When memory is short the caller sees the same answer as from a cancelled dialog.
    return ValidView() ? ModalHost().ExecView(dialog) : cmCancel;
}

} // namespace tavrolin
