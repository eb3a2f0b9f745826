/*
 * Runs a program on a thread of its own, against a modelled terminal and a clock that real time
 * does not move. An action leaves its news in the machine (input, a closure, a time to wind to)
 * and hands over the turn. The program takes the news through Poll and Wait, and gives the turn
 * back once it waits with no news and no time left to wind. Both threads use the machine's fields
 * without locks, which works only because they take turns.
 */
#include "support/drivers/app_driver.h"

#include "platform/base/halt.h"
#include "platform/terminal/console.h"
#include "platform/terminal/input.h"
#include "support/drivers/lock_step.h"
#include "support/drivers/terminal_model.h"

#include <iostream>

namespace tavrolin {
namespace {

using namespace std::chrono_literals;

// In real time: for a program that polls without end, and for one that does not even poll.
constexpr auto BusyPatience = 40s;
// Longer than BusyPatience, so that a program that still polls is reported and made to yield
// before Resume gives up and the whole process aborts.
constexpr auto StuckPatience = 80s;

constexpr TDuration LongerThanAFrame = 20ms;
constexpr TDuration PollDuration = 1ms;
constexpr TInstant FirstInstant = TInstant(24h);

} // namespace

/// The console and the clock that the program runs on.
class TAppDriver::TMachine final : public TConsole, public TClock {
public:
    TMachine(std::function<void()> program, const TAppOptions& options)
        : Options(options),
          Terminal(options.Size),
          Thread([this, program = std::move(program)] { RunToEnd(program); }) {
        // The thread exists by now, but it waits for its first turn, which comes with Proceed, so
        // the program finds its clock and console in place.
        SetClock(this);
        SetConsole(this);
    }

    ~TMachine() override {
        SetConsole(nullptr);
        SetClock(nullptr);
    }

    /// Lets the program run until it is quiet, paused or over.
    void Proceed() {
        // A finished thread cannot give the turn back: Resume would wait out its patience and then
        // abort.
        if (Ended) {
            ADD_FAILURE() << "The program has ended, on " << TScreenShot(Terminal.LastFrame());
            return;
        }
        BusyLimit = std::chrono::steady_clock::now() + BusyPatience;
        if (!Thread.Resume(StuckPatience)) {
            std::cerr << "The program is stuck on " << TScreenShot(Terminal.LastFrame());
            std::abort();
        }
        PollsToPause.reset();
    }

    void Resize(TPoint size) {
        Terminal.Resize(size);
        Pending.Disturbed = true;
    }

    TInstant Now() override { return Time; }
    TWallTime WallTime() override { return Options.StartTime + (Time - FirstInstant); }
    void Sleep(TDuration duration) override { Time += duration; }

    bool IsTerminal() override { return true; }
    TPoint Size() override { return Terminal.Size(); }
    void SetRaw(bool /*raw*/) override {}
    void SetRescue(std::string_view /*leave*/, std::string_view /*enter*/) override {}
    void DiscardInput() override { Pending.Bytes.clear(); }

    TTerminalType Type() override {
        return {.Colors = Options.Monochrome ? TColorDepth::None : TColorDepth::Palette};
    }

    void Write(std::string_view bytes) override {
        BytesSent += bytes.size();
        Terminal.Receive(bytes);
        if (const auto size = Terminal.TakeSizeRequest(); size && Options.ObeysResize) {
            Resize(*size);
        }
    }

    TArrival Poll() override {
        if (!HasNews()) {
            PassBusyTime();
        }
        return TakeNews();
    }

    TArrival Wait(TInstant deadline) override {
        if (deadline <= Time) {
            return Poll();
        }
        if (!HasNews() && Time >= WindTo) {
            Thread.Yield();
        }
        // Each call advances the clock by one deadline at most. With 100 ms to wind and a timer
        // due every 40 ms, Time stops at 40, 80 and 100, each time returning an empty arrival so
        // that the program can act, and the next call yields.
        if (!HasNews() && Time < WindTo) {
            Time = std::min(deadline, WindTo);
        }
        return TakeNews();
    }

    const TAppOptions Options;
    TTerminalModel Terminal;
    std::size_t BytesSent = 0;

    TInstant Time = FirstInstant;
    TInstant WindTo = FirstInstant;
    TArrival Pending;
    std::function<void()> Closure;
    std::optional<int> PollsToPause;

    bool Ended = false;
    bool EndExpected = false;
    std::optional<int> HaltCode;
    std::optional<std::string> Exception;

private:
    void RunToEnd(const std::function<void()>& program) {
        try {
            program();
        } catch (const THangUp&) {
            // The usual end of a test.
        } catch (const THalt& halt) {
            HaltCode = halt.ExitCode;
        } catch (const std::exception& exception) {
            Exception = exception.what();
        } catch (...) {
            Exception = "an exception of unknown type";
        }
        Ended = true;
    }

    bool HasNews() const {
        return !Pending.Bytes.empty() || Pending.Disturbed || Pending.Gone || Closure;
    }

    TArrival TakeNews() {
        if (Closure) {
            // Emptied before the call, since a closure that opens a modal loop comes back here for
            // input and would otherwise start itself again.
            std::exchange(Closure, nullptr)();
            return {};
        }
        // Gone stays set, so HasNews remains true and the program no longer yields in Wait but
        // runs on until it ends.
        return std::exchange(Pending, {.Gone = Pending.Gone});
    }

    // With PauseAfter(3), the first empty poll leaves 2, the second leaves 1 and adds
    // LongerThanAFrame so that a new frame falls due, and the third yields. Winding comes first:
    // polls made while Time is behind WindTo do not count.
    void PassBusyTime() {
        if (Time < WindTo) {
            Time = std::min(Time + PollDuration, WindTo);
        } else if (PollsToPause && --*PollsToPause <= 0) {
            Thread.Yield();
        } else if (PollsToPause == 1) {
            Time += LongerThanAFrame;
        } else if (std::chrono::steady_clock::now() > BusyLimit) {
            ADD_FAILURE() << "The program stays busy on " << TScreenShot(Terminal.LastFrame());
            Thread.Yield();
        }
    }

    TInstant BusyLimit;
    // Declared last, so that the fields above are there before the thread starts and are destroyed
    // after it.
    TLockStep Thread;
};

TAppDriver::TAppDriver(std::function<void()> program, const TAppOptions& options)
    : Machine(std::make_unique<TMachine>(std::move(program), options)) {
    Continue();
}

TAppDriver::~TAppDriver() {
    if (!Ended()) {
        HangUp();
    }
    if (Machine->HaltCode && !Machine->EndExpected) {
        ADD_FAILURE() << "The program halted with " << *Machine->HaltCode << " on " << Screen();
    }
    if (Machine->Exception && !Machine->EndExpected) {
        ADD_FAILURE() << "The program threw \"" << *Machine->Exception << "\" on " << Screen();
    }
}

TAppDriver& TAppDriver::Send(std::string_view bytes) {
    Machine->Pending.Bytes += bytes;
    return Continue();
}

TAppDriver& TAppDriver::Resize(TPoint size) {
    Machine->Resize(size);
    return Continue();
}

TAppDriver& TAppDriver::Wait(TDuration duration) {
    Machine->WindTo = Machine->Time + duration;
    return Continue();
}

TAppDriver& TAppDriver::PauseAfter(int polls) {
    Machine->PollsToPause = polls;
    // A count of 1 yields at the first empty poll, too early for the advance in PassBusyTime, so
    // the frame is made due here.
    Machine->Time += LongerThanAFrame;
    return *this;
}

TAppDriver& TAppDriver::Continue() {
    Machine->Proceed();
    return *this;
}

TAppDriver& TAppDriver::Run(std::function<void()> closure) {
    Machine->Closure = std::move(closure);
    return Continue();
}

TAppDriver& TAppDriver::HangUp() {
    Machine->Pending.Gone = true;
    return Continue();
}

TScreenShot TAppDriver::Screen() const {
    return TScreenShot(Machine->Terminal.LastFrame());
}

TScreenShot TAppDriver::PlainScreen() const {
    return TScreenShot(Machine->Terminal.PlainScreen());
}

std::string TAppDriver::Printed() const {
    return Machine->Terminal.Printed();
}

bool TAppDriver::TerminalMode(int number) const {
    return Machine->Terminal.Mode(number);
}

std::size_t TAppDriver::BytesSent() const {
    return Machine->BytesSent;
}

bool TAppDriver::Ended() const {
    return Machine->Ended;
}

std::optional<int> TAppDriver::HaltCode() {
    // Only a code that is there counts as asked for, so a question put too early does not excuse a
    // later Halt.
    Machine->EndExpected |= Machine->HaltCode.has_value();
    return Machine->HaltCode;
}

std::optional<std::string> TAppDriver::Exception() {
    Machine->EndExpected |= Machine->Exception.has_value();
    return Machine->Exception;
}

} // namespace tavrolin
