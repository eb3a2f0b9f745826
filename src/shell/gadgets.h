#pragma once

#include "platform/base/clock.h"
#include "platform/ui/view.h"

#include <string>

namespace tavrolin {

/// A few cells of the top or bottom line that bring themselves up to date on idle passes.
class TIdleGadget : public TView {
public:
    void Draw(TCanvas& canvas) const override;
    void HandleEvent(TEvent& event) override;

protected:
    TIdleGadget(const TRect& bounds, Byte growMode);

    virtual void Update() = 0;
    void SetText(std::string text);

private:
    std::string Text;
};

/// The time of day as hh:mm, whatever the country.
class TClockGadget : public TIdleGadget {
public:
    explicit TClockGadget(const TRect& bounds) : TIdleGadget(bounds, gfGrowLoX | gfGrowHiX) {}

private:
    void Update() override;

    TInstant NextTick = TInstant::min();
};

/// The free memory in kilobytes.
class TMemoryGadget : public TIdleGadget {
public:
    explicit TMemoryGadget(const TRect& bounds) : TIdleGadget(bounds, gfGrowAll) {}

private:
    void Update() override;

    std::int64_t Kilobytes = -1;
};

} // namespace tavrolin
