#include "shell/controls/progress_bar.h"

#include "platform/base/code_page.h"
#include "shell/controls/commands.h"

#include <algorithm>

namespace tavrolin {
namespace {

constexpr std::int64_t Full = 100;

} // namespace

TProgressBar::TProgressBar(const TRect& bounds, std::int64_t max) : TView(bounds), Max(max) {
    EventMask |= evBroadcast;
}

void TProgressBar::Draw(TCanvas& canvas) const {
    const std::int64_t percent = Max == 0 ? 0 : std::min(Current * Full / Max, Full);
    const auto cells = static_cast<int>(percent * Size.X / Full);
    const TAttr attr = GetColor(clFramePassive);
    canvas.Fill(GetExtent(), Glyph(U'░'), attr);
    canvas.Fill({0, 0, cells, Size.Y}, Glyph(U'▓'), attr);
}

void TProgressBar::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.IsBroadcast(cmProgressSet)) {
        SetValue(event.Info.Number);
    } else if (event.IsBroadcast(cmProgressStart)) {
        Max = event.Info.Number;
        SetValue(0);
    } else if (event.IsBroadcast(cmProgressStep)) {
        SetValue(Current + event.Info.Number);
    }
}

void TProgressBar::SetValue(std::int64_t value) {
    Current = value;
    DrawView();
}

} // namespace tavrolin
