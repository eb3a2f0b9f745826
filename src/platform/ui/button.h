#pragma once

#include "platform/ui/view.h"

#include <string>

namespace tavrolin {

enum TButtonKind { bfNormal, bfDefault };

/// A push button, two rows high with its shadow. Pressing it posts its command to its owner.
class TButton : public TView {
public:
    TButton(const TRect& bounds, std::string title, Word command, TButtonKind kind = bfNormal);

    std::string Title;
    Word Command;

    /// While set, Enter presses this button in place of the default one, as it does while the
    /// button is selected.
    void MakeDefault(bool enable) { ClaimsEnter = enable; }

    /// A button is disabled, too, while its command is.
    bool Enabled() const override;
    void Draw(TCanvas& canvas) const override;
    void HandleEvent(TEvent& event) override;

private:
    bool Claims() const;
    bool IsDefault() const;
    TRect Face() const;
    void TrackMouse(TEvent& event);

    TButtonKind Kind;
    bool ClaimsEnter = false;
    bool Down = false;
};

} // namespace tavrolin
