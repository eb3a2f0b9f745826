/*
 * Makes a function on its own thread take turns with its owner: Resume gives it the turn, and
 * Yield or its return gives it back.
 */
#include "support/drivers/lock_step.h"

namespace tavrolin {

TLockStep::TLockStep(std::function<void()> function)
    : Thread([this, function = std::move(function)] {
          AwaitTurn();
          function();
          HandOver(false);
      }) {}

bool TLockStep::Resume(std::chrono::seconds patience) {
    HandOver(true);
    std::unique_lock lock(Mutex);
    // False if the patience runs out, and then the function still has the turn.
    return TurnChanged.wait_for(lock, patience, [this] { return !FunctionsTurn; });
}

void TLockStep::Yield() {
    HandOver(false);
    AwaitTurn();
}

void TLockStep::HandOver(bool toFunction) {
    const std::lock_guard lock(Mutex);
    FunctionsTurn = toFunction;
    TurnChanged.notify_all();
}

void TLockStep::AwaitTurn() {
    std::unique_lock lock(Mutex);
    TurnChanged.wait(lock, [this] { return FunctionsTurn; });
}

} // namespace tavrolin
