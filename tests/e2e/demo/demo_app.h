#pragma once

#include "platform/ui/application.h"

#include <string>

namespace tavrolin {

/// A little of everything, for trying the platform on a real terminal: a menu, a status line, a
/// window with a list, a dialog, and a window that names the latest key and mouse gesture.
class TDemoApp : public TApplication {
public:
    TDemoApp();

    /// Shown in the window of events.
    int Counter = 0;

    void GetEvent(TEvent& event) override;
    void HandleEvent(TEvent& event) override;

private:
    void AddListWindow();
    void AddEventWindow();

    /// While set, keys are only named and do nothing.
    bool KeysHeld = false;
    int KeyCount = 0;
    KeyCode LatestKey = kbNoKey;
    Byte LatestShiftState = 0;
    std::string LatestPress;
    std::string LatestDrag;
};

} // namespace tavrolin
