#pragma once

#include "shell/options/screen_saver.h"

namespace tavrolin {

/// The application: it starts the program up, owns what the windows share, and carries out the
/// commands that no window takes.
class TCatalogueApp : public TScreenSaverApp {
public:
    TCatalogueApp();
    ~TCatalogueApp() override;

    /// Everything between the first picture and the event loop: settings, introduction, catalogue.
    /// False, after saying so, when there is too little memory to run.
    bool Start();

    /// Turns F1 into help, whatever has the focus.
    void GetEvent(TEvent& event) override;
    void HandleEvent(TEvent& event) override;
    void Idle() override;

private:
    bool HelpAllowed = false;
};

} // namespace tavrolin
