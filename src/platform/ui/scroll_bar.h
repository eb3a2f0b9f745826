#pragma once

#include "platform/ui/view.h"

namespace tavrolin {

/// A value within a range, shown as a thumb between two arrows. It is vertical when it is one
/// column wide. It broadcasts cmScrollBarClicked and cmScrollBarChanged to its owner.
class TScrollBar : public TView {
public:
    explicit TScrollBar(const TRect& bounds);

    int PgStep = 1;
    int ArStep = 1;

    int GetValue() const { return Value; }
    /// A maximum below the minimum is raised to it, and the value is kept within the two.
    void SetParams(int value, int min, int max);
    void SetRange(int min, int max) { SetParams(Value, min, max); }
    void SetValue(int value) { SetParams(value, Min, Max); }

    void Draw(TCanvas& canvas) const override;
    /// Takes the cursor keys along its direction, but only while it has room to move.
    void HandleEvent(TEvent& event) override;

protected:
    /// The value has changed.
    virtual void ScrollDraw();

private:
    bool Vertical() const { return Size.X == 1; }
    int Along(TPoint point) const { return Vertical() ? point.Y : point.X; }
    TPoint Cell(int position) const;
    int ThumbPosition() const;
    int StepAt(int position) const;
    void TrackMouse(TEvent& event);
    bool HandleKey(KeyCode key);

    int Value = 0;
    int Min = 0;
    int Max = 0;
};

/// How many rows one step of the mouse wheel scrolls.
inline constexpr int WheelRows = 3;

} // namespace tavrolin
