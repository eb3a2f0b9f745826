/*
 * Keeps the clock and free memory readouts current from idle events. Each idle pass calls the
 * gadget's own Update, which passes new text to the shared SetText, and that redraws the view when
 * the text has changed.
 */
#include "shell/gadgets.h"

#include "platform/base/memory.h"
#include "platform/base/text.h"
#include "platform/ui/application.h"
#include "scanstore/format.h"

namespace tavrolin {

TIdleGadget::TIdleGadget(const TRect& bounds, Byte growMode) : TView(bounds) {
    GrowMode = growMode;
    EventMask = evIdle;
}

void TIdleGadget::Draw(TCanvas& canvas) const {
    canvas.WriteStr({}, PadRight(Text, ' ', Size.X), GetColor(clMenu));
}

void TIdleGadget::HandleEvent(TEvent& /*event*/) {
    Update();
}

void TIdleGadget::SetText(std::string text) {
    if (text != Text) {
        Text = std::move(text);
        DrawView();
    }
}

void TClockGadget::Update() {
    constexpr std::chrono::seconds tick{1};
    if (const TInstant now = Now(); now >= NextTick) {
        const TWallTime wall = WallTime();
        const DateTime time = LocalDateTime(wall);
        SetText(FormatStr("%02d:%02d", {time.Hour, time.Min}));
        // Aligns the next update to a full second: at 0.3 s past one, it is due in 0.7 s.
        NextTick = now + tick - wall.time_since_epoch() % tick;
    }
    Application->Events.WakeAt(NextTick);
}

void TMemoryGadget::Update() {
    if (const std::int64_t kilobytes = MemAvail() >> 10; kilobytes != Kilobytes) {
        Kilobytes = kilobytes;
        SetText(FormatNumber(kilobytes, Size.X - 1) + "K");
    }
}

} // namespace tavrolin
