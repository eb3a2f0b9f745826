#pragma once

#include "platform/ui/view.h"

#include <cstdint>

namespace tavrolin {

/// Shows how far some work has come. It follows three broadcasts, each with a number, and leaves
/// them for other bars: cmProgressStart (the maximum), cmProgressStep and cmProgressSet.
class TProgressBar : public TView {
public:
    TProgressBar(const TRect& bounds, std::int64_t max);

    void Draw(TCanvas& canvas) const override;
    void HandleEvent(TEvent& event) override;

private:
    void SetValue(std::int64_t value);

    std::int64_t Max;
    std::int64_t Current = 0;
};

} // namespace tavrolin
