#pragma once

#include "platform/streams/stream.h"
#include "platform/ui/application.h"

namespace tavrolin {

using THundredths = std::chrono::duration<Longint, std::centi>;

struct TSaverOptions {
    /// The most seconds of delay, and hundredths between moves; the least is 1.
    static constexpr int Longest = 9999;
    static constexpr std::chrono::seconds ShortestDelay{1};

    bool Active = true;
    THundredths RedrawInterval{200};
    THundredths Delay = std::chrono::seconds(120);
};

/// Blanks the screen, but for a wandering box, when no event has come for a while. It never takes
/// the focus, and of the events only the input that ends it, so whatever it covers goes on as
/// before and sees nothing that the user did blind.
class TScreenSaver : public TGroup {
public:
    explicit TScreenSaver(const TRect& bounds);

    TSaverOptions Config;

    /// Starts the saver or moves its box when the time has come, and asks to be woken for the next.
    void CheckIdle();
    /// Brings the screen back, and starts the delay afresh.
    void Wake();
    /// The same for an event that has come. The user's input that ends the saver is cleared from
    /// it: the key, or the whole click, and a double click whose first press ended it.
    void Wake(TEvent& event);

    void StoreConfig(TStream& stream) const;
    /// Changes nothing when the stream fails. A time between moves that is not above 0, and a delay
    /// below ShortestDelay, fall back to their defaults.
    void LoadConfig(TStream& stream);

    void Draw(TCanvas& canvas) const override;

private:
    /// How far the mouse press that ended the saver has got.
    enum class TWakingPress { None, Held, Released };

    void Start();
    void MoveBox();
    /// True for input that belongs to what ended the saver.
    bool EndedIt(const TEvent& event, bool showing);

    TView& Box;
    TInstant LastActivity = Now();
    TInstant LastRedraw;
    TWakingPress Press = TWakingPress::None;
};

/// Null while there is no application.
inline TScreenSaver* ScreenSaver = nullptr;

/// An application with a screen saver, which works under modal views too.
class TScreenSaverApp : public TApplication {
public:
    TScreenSaverApp();
    ~TScreenSaverApp() override;

    void GetEvent(TEvent& event) override;
};

} // namespace tavrolin
