#pragma once

#include "platform/ui/view.h"
#include "shell/controls/commands.h"

namespace tavrolin {

/// Makes a window one that offers the Print command: cmPrint is enabled exactly while the window
/// is selected and has something to print.
template <typename Window>
class TPrintable : public Window {
public:
    using Window::Window;

    void SetState(Word state, bool enable) override {
        Window::SetState(state, enable);
        if (state == sfSelected) {
            EnableCommands({cmPrint}, enable && OffersPrint);
        }
    }

protected:
    void OfferPrint(bool offer) {
        OffersPrint = offer;
        if (this->GetState(sfSelected)) {
            EnableCommands({cmPrint}, offer);
        }
    }

private:
    bool OffersPrint = false;
};

} // namespace tavrolin
