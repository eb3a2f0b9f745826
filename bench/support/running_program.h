#pragma once

#include "platform/terminal/keys.h"
#include "support/drivers/terminal_model.h"

#include <filesystem>
#include <string>

#include <sys/types.h>

namespace tavrolin {

/// A real executable on a pseudo-terminal of 80 by 25, with nothing between it and the benchmark.
/// Waiting in vain throws.
class TRunningProgram {
public:
    explicit TRunningProgram(const std::filesystem::path& executable);
    /// Kills it.
    ~TRunningProgram();

    TRunningProgram(const TRunningProgram&) = delete;
    TRunningProgram& operator=(const TRunningProgram&) = delete;

    TRunningProgram& Press(KeyCode key);
    TRunningProgram& Type(std::string_view text);

    /// Reads frames until one shows the text, or no longer does.
    TRunningProgram& WaitFor(std::string_view text, bool shown = true);
    TRunningProgram& WaitForNo(std::string_view text) { return WaitFor(text, false); }
    /// Reads until the program has ended.
    void WaitForEnd();

    /// The most memory that it has had resident, in megabytes.
    double PeakMegabytes() const;

    /// How many frames have been read.
    int Frames = 0;

private:
    bool Receive();

    int Master = -1;
    pid_t Process = -1;
    std::string Unread;
    TTerminalModel Terminal{{80, 25}};
};

/// Makes a program folder with the real executable, an empty catalogue and `drive` as C:, and gives
/// the executable's path. The benchmark's own machine is started on the same folder.
std::filesystem::path InstallProgram(const std::filesystem::path& drive);

/// From the bare desktop: scans drive C, stores the scan and closes the dialog.
void TakeScan(TRunningProgram& program);

} // namespace tavrolin
