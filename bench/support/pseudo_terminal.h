#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace tavrolin {

/// Puts standard input and output on a terminal of 80 by 25 for as long as it lives.
class TPseudoTerminal {
public:
    TPseudoTerminal();
    ~TPseudoTerminal();

    /// How many bytes an action sends to the terminal.
    double BytesSentBy(const std::function<void()>& action);

    /// How many frames have been sent so far.
    std::atomic<long> Frames = 0;

private:
    long Settle();
    void ReadAll();

    const int Master;
    const int Input;
    const int Output;
    std::atomic<long> Bytes = 0;
    std::thread Reader;
};

} // namespace tavrolin
