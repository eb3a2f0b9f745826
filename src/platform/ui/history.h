#pragma once

#include "platform/ui/input_line.h"

namespace tavrolin {

/// The arrow beside an input line. A click on it, or Down in the line, offers the texts that were
/// entered before in any line that has one.
class THistory : public TView {
public:
    THistory(const TRect& bounds, TInputLine& link);

    void Draw(TCanvas& canvas) const override;
    void HandleEvent(TEvent& event) override;
    /// Remembers the line's text, unless the dialog is being cancelled.
    bool Valid(Word command) override;

private:
    void Offer();

    TInputLine& Link;
};

} // namespace tavrolin
