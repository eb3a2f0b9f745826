#include "shell/options/screen_saver.h"

#include "platform/terminal/mouse.h"
#include "platform/ui/dialog.h"
#include "platform/ui/static_text.h"

#include <random>

namespace tavrolin {
namespace {

constexpr TAttr BlankAttr = 0x01;

class TScreenSaverBox : public TDialog {
public:
    explicit TScreenSaverBox(const TRect& bounds) : TDialog(bounds, "") {
        Flags = wfMove;
        Add<TStaticText>(GetExtent().Grown({-1, -1}), "\3Tavrolin Screen Saver");
    }

    TPalette GetPalette() const override { return PaletteRun<148, 6>; }
};

} // namespace

TScreenSaver::TScreenSaver(const TRect& bounds)
    : TGroup(bounds), Box(Add<TScreenSaverBox>({0, 0, 27, 3})) {
    Options &= ~ofSelectable;
    EventMask = evNothing;
    GrowMode = gfGrowHiX | gfGrowHiY;
    Hide();
}

void TScreenSaver::CheckIdle() {
    const auto due = [this]() -> TInstant {
        return GetState(sfVisible) ? LastRedraw + Config.RedrawInterval
                                   : LastActivity + Config.Delay;
    };
    if (const TInstant now = Now(); now >= due()) {
        LastRedraw = now;
        if (GetState(sfVisible)) {
            MoveBox();
        } else {
            Start();
        }
    }
    Application->Events.WakeAt(due());
}

void TScreenSaver::Start() {
    const TPoint room = Size - Box.Size;
    Box.MoveTo({room.X / 2, room.Y / 2});
    MakeFirst();
    Show();
    HideMouse();
}

void TScreenSaver::MoveBox() {
    std::mt19937_64 generator(Now().time_since_epoch().count());
    const auto below = [&](int limit) {
        return std::uniform_int_distribution(0, std::max(limit - 1, 0))(generator);
    };
    const TPoint room = Size - Box.Size;
    Box.MoveTo({below(room.X), below(room.Y)});
}

void TScreenSaver::Wake() {
    LastActivity = Now();
    if (GetState(sfVisible)) {
        Hide();
        ShowMouse();
    }
}

void TScreenSaver::Wake(TEvent& event) {
    const bool showing = GetState(sfVisible);
    Wake();
    if (EndedIt(event, showing)) {
        ClearEvent(event);
    }
}

bool TScreenSaver::EndedIt(const TEvent& event, bool showing) {
    if ((event.What & (evKeyDown | evMouse)) == 0) {
        return false; // posted to a view, so not the user's
    }
    if (showing) {
        Press = event.What == evMouseDown ? TWakingPress::Held : TWakingPress::None;
        return true;
    }
    // Whatever else the user did in the same gesture, and the view underneath would take as a
    // click of its own: a release chooses a menu item, a second press opens a line of a list.
    if (Press != TWakingPress::None && event.What == evMouseDown && event.Double) {
        Press = TWakingPress::Held;
        return true;
    }
    if (Press == TWakingPress::Held && (event.What & evMouse & ~evMouseDown) != 0) {
        if (event.What == evMouseUp) {
            Press = TWakingPress::Released;
        }
        return true;
    }
    Press = TWakingPress::None;
    return false;
}

void TScreenSaver::StoreConfig(TStream& stream) const {
    stream.WriteByte(Config.Active ? 1 : 0);
    stream.WriteLongint(Config.RedrawInterval.count());
    stream.WriteLongint(THundredths(Config.Delay).count());
}

void TScreenSaver::LoadConfig(TStream& stream) {
    const Byte active = stream.ReadByte();
    const THundredths interval(stream.ReadLongint());
    const THundredths delay(stream.ReadLongint());
    if (stream.Ok()) {
        // Without a pause the saver would redraw at every turn of the event loop. A delay shorter
        // than the dialog's least would bring it back before the next key, which it swallows too,
        // so that no key at all could reach the program.
        const TSaverOptions defaults;
        Config = {active != 0, interval > THundredths::zero() ? interval : defaults.RedrawInterval,
                  delay >= TSaverOptions::ShortestDelay ? delay : defaults.Delay};
    }
}

void TScreenSaver::Draw(TCanvas& canvas) const {
    canvas.Fill(GetExtent(), ' ', BlankAttr);
    TGroup::Draw(canvas);
}

TScreenSaverApp::TScreenSaverApp() {
    ScreenSaver = &Add<TScreenSaver>(GetExtent());
}

TScreenSaverApp::~TScreenSaverApp() {
    ScreenSaver = nullptr;
}

void TScreenSaverApp::GetEvent(TEvent& event) {
    // Before the status line has the event: it may follow the mouse, and must be seen doing so.
    if (event.What == evNothing && ScreenSaver->Config.Active) {
        ScreenSaver->CheckIdle();
    } else {
        ScreenSaver->Wake(event);
    }
    TApplication::GetEvent(event);
}

} // namespace tavrolin
