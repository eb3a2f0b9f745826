#pragma once

#include "platform/ui/window.h"

namespace tavrolin {

/// A window of controls, of a fixed size and centred unless its maker says otherwise. Its data is
/// put into the controls before it runs and read from them afterwards.
class TDialog : public TWindow {
public:
    TDialog(const TRect& bounds, std::string title, Word helpContext = hcNoContext);

    TPalette GetPalette() const override { return PaletteRun<32, 32>; }
    /// Esc becomes cmCancel and Enter presses the default button. While the dialog is modal, cmOK,
    /// cmCancel, cmYes and cmNo end it.
    void HandleEvent(TEvent& event) override;
    /// Cancelling is always valid; anything else is when every control agrees.
    bool Valid(Word command) override;

protected:
    /// Ends a modal dialog when the event is one of these commands.
    void EndModalOn(TEvent& event, std::initializer_list<Word> commands);
};

} // namespace tavrolin
