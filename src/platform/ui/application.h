#pragma once

#include "platform/ui/desktop.h"
#include "platform/ui/event_loop.h"

namespace tavrolin {

class TMenuBar;
class TStatusLine;

// The running application and its fixed parts; null where there is none.
inline TApplication* Application = nullptr;
inline TDesktop* Desktop = nullptr;
inline TMenuBar* MenuBar = nullptr;
inline TStatusLine* StatusLine = nullptr;

/// The whole screen. It takes the terminal for as long as it lives and starts with a desktop that
/// leaves the top and bottom lines for a menu bar and a status line.
class TApplication : public TGroup {
public:
    TApplication();
    ~TApplication() override;

    TEventLoop Events{*this};

    /// Handles events until cmQuit, when every window agrees to it.
    void Run();

    /// Every event passes here before it is handled, also under a modal view; so does an evNothing
    /// after each idle pass. The default lets the status line turn keys and clicks into commands.
    virtual void GetEvent(TEvent& event);

    /// One pass of background work. The default sends evIdle to the views that ask for it.
    virtual void Idle();

    /// Tells the user that memory is short.
    virtual void OutOfMemory();

    /// The modal view, or the application while there is none.
    TView& TopView() const { return *Top; }

    /// Changes the screen mode, and with it the size and the palette.
    void SetScreenMode(Word mode);

    /// The colours for the present kind of display.
    TAppPalette& AppPalette() { return AppPalettes[PaletteIndex]; }
    TAppPalette DefaultPalette() const { return DefaultPalettes()[PaletteIndex]; }

    /// Give the terminal back to the user and take it again.
    void Suspend();
    void Resume();

    TPalette GetPalette() const override { return AppPalettes[PaletteIndex]; }
    void HandleEvent(TEvent& event) override;

private:
    friend class TGroup;
    friend class TModalScope;
    friend class TView;

    void FollowScreenMode();
    void DestroyLater(std::unique_ptr<TView> view);
    void DestroyFreedViews();

    std::array<TAppPalette, 3> AppPalettes = DefaultPalettes();
    std::size_t PaletteIndex = 0;
    TView* Top = this;
    std::vector<std::unique_ptr<TView>> Freed;
};

/// False, after the application has said so, when memory is too short to show another view.
bool ValidView();

/// Runs a dialog modally, on the desktop unless something stands in front of that, and gives the
/// command that ended it; cmCancel when memory is short.
Word ExecuteDialog(TView& dialog);

/// Puts a window on the desktop and selects it. Null when memory is short.
template <typename Window>
Window* InsertWindow(std::unique_ptr<Window> window) {
    return ValidView() ? &Desktop->Insert(std::move(window)) : nullptr;
}

/// Asks for another evIdle at once. A view calls it for each step of work that it does.
inline void KeepIdling() {
    Application->Events.KeepIdling();
}

} // namespace tavrolin
