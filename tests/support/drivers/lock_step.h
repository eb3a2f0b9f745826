#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace tavrolin {

/// Runs a function on a thread of its own, but never at the same time as its owner.
class TLockStep {
public:
    /// The function does not start before the first Resume, and must not throw.
    explicit TLockStep(std::function<void()> function);

    /// The function must have returned.
    ~TLockStep() { Thread.join(); }

    /// Lets the function run until it yields or returns. False when it does neither in time.
    bool Resume(std::chrono::seconds patience);

    /// For the function: lets the owner run until it resumes.
    void Yield();

private:
    void HandOver(bool toFunction);
    void AwaitTurn();

    std::mutex Mutex;
    std::condition_variable TurnChanged;
    bool FunctionsTurn = false;
    std::thread Thread;
};

} // namespace tavrolin
