#pragma once

#include "platform/terminal/input.h"
#include "platform/terminal/report.h"

#include <optional>
#include <vector>

namespace tavrolin {

/// Makes gestures of mouse reports: presses, double clicks, drags and auto-repeat. One button
/// counts at a time, and every MouseDown is followed by a MouseUp before the next.
class TMouseTracker {
public:
    std::vector<TInput> Track(const TMouseReport& report, TInstant now);

    /// When the next auto-repeat is due, while a button is held.
    std::optional<TInstant> Deadline() const;

    /// The auto-repeat that is due.
    TInput Repeat(TInstant now);

private:
    struct TPress {
        TMouseReport::TButton Button;
        TPoint Where;
        TInstant When;
    };

    TInput Press(const TMouseReport& report, TInstant now);
    TInput Release();
    TInput Input(TInput::TKind kind) const;

    TPoint Where;
    std::optional<TMouseReport::TButton> Held;
    std::optional<TPress> FirstClick; ///< a press that the next may make a double click of
    TInstant NextRepeat;
};

} // namespace tavrolin
