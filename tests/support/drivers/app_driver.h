#pragma once

#include "platform/base/clock.h"
#include "support/drivers/screen_shot.h"
#include "support/drivers/user.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tavrolin {

struct TAppOptions {
    TPoint Size = {80, 25};
    bool Monochrome = false;
    bool ObeysResize = true; ///< the terminal takes the size that a screen mode asks for

    /// 15 March 2024, 10:30:00 UTC.
    TWallTime StartTime = TWallTime(std::chrono::seconds(1'710'498'600));
};

/// Runs a program without a terminal, on a clock that moves only when it is wound.
///
///     app.Press(kbF2).Choose("C: [Hard disk]").Click("Scan Disk");
///     EXPECT_THAT(app.Screen(), Shows("Files found       : 3"));
///
/// The program has a thread of its own but never runs at the same time as the test, which may
/// therefore look at its objects between actions. Starting it, and every action, returns when the
/// program is quiet: asleep, waiting for input. One that stays busy fails the test.
/// Only one driver can exist at a time.
class TAppDriver : public TUser<TAppDriver> {
public:
    explicit TAppDriver(std::function<void()> program, const TAppOptions& options = {});

    /// Closes the terminal, so that the program unwinds. Fails the test if it ended by a Halt or
    /// an exception that the test never asked about.
    ~TAppDriver();

    /// Delivers bytes as they are.
    TAppDriver& Send(std::string_view bytes);

    TAppDriver& Resize(TPoint size);

    /// Winds the clock, waking the program at each of its deadlines. While the program is busy,
    /// each poll for input takes a millisecond of it.
    TAppDriver& Wait(TDuration duration);

    /// Makes the next action return in the middle of running work: once the program has taken the
    /// input and then found none `polls` times, with a fresh frame on the screen.
    TAppDriver& PauseAfter(int polls);

    /// Lets paused work run to its end.
    TAppDriver& Continue();

    /// Calls `closure` on the program's thread, from inside its wait for input. It may still be in
    /// a modal loop when this returns, so what it refers to must last until that ends.
    TAppDriver& Run(std::function<void()> closure);

    /// Closes the terminal and lets the program end.
    TAppDriver& HangUp();

    /// The latest frame that was sent to the terminal.
    TScreenShot Screen() const;

    /// The terminal outside the program's screen, and the text that was written there.
    TScreenShot PlainScreen() const;
    std::string Printed() const;

    /// True while a private mode of the terminal is set: 1049 is the alternate screen.
    bool TerminalMode(int number) const;

    /// All that the terminal has been sent so far.
    std::size_t BytesSent() const;

    bool Ended() const;

    /// The code of the Halt, or the text of the exception, that ended the program.
    std::optional<int> HaltCode();
    std::optional<std::string> Exception();

private:
    friend TUser;
    class TMachine;

    TScreenShot Sight(const TTarget& /*target*/) const { return Screen(); }

    std::unique_ptr<TMachine> Machine;
};

} // namespace tavrolin
