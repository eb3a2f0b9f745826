/*
 * Runs an executable on a pseudo-terminal, types at it and follows its screen frame by frame.
 * Output collects in Unread until WaitFor finds the end of a frame and passes everything up to
 * there to Terminal, so text is looked for on finished screens only. What lies behind that point
 * stays for the next wait. The functions at the end install the program and lead it through a
 * scan, with a wait before each key that depends on a new screen.
 */
#include "support/running_program.h"

#include "support/drivers/input_bytes.h"
#include "support/drivers/screen_shot.h"
#include "support/tree.h"

#include <array>
#include <csignal>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavrolin {
namespace {

// Bounds a single wait for output as well as the deadline of one WaitFor.
constexpr int PatienceMs = 60'000;
constexpr std::string_view EndOfFrame = "\x1B[?2026l";

} // namespace

TRunningProgram::TRunningProgram(const std::filesystem::path& executable)
    : Master(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
    const winsize size = {.ws_row = 25, .ws_col = 80};
    if (Master < 0 || unlockpt(Master) != 0 || ioctl(Master, TIOCSWINSZ, &size) != 0) {
        throw std::runtime_error("There is no pseudo-terminal");
    }
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The child opens the line itself as standard input, and only then can it be duplicated as
    // standard output. Standard error is left as the benchmark has it.
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, ptsname(Master), O_RDWR | O_NOCTTY, 0);
    posix_spawn_file_actions_adddup2(&files, STDIN_FILENO, STDOUT_FILENO);

    std::string path = executable;
    std::string term = "TERM=xterm-256color";
    // Both arrays have a second element that stays null and ends the list, as posix_spawn
    // requires. The program sees TERM and nothing else of the environment, so the user's settings
    // cannot change the result.
    const std::array<char*, 2> arguments = {path.data()};
    const std::array<char*, 2> environment = {term.data()};
    const int error =
        posix_spawn(&Process, path.c_str(), &files, nullptr, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) {
        throw std::runtime_error("Cannot start " + path);
    }
}

TRunningProgram::~TRunningProgram() {
    kill(Process, SIGKILL);
    // Collects the killed process, which would otherwise stay behind as a zombie until the
    // benchmark ends.
    waitpid(Process, nullptr, 0);
    close(Master);
}

TRunningProgram& TRunningProgram::Press(KeyCode key) {
    return Type(KeyBytes(key, 0));
}

TRunningProgram& TRunningProgram::Type(std::string_view text) {
    if (write(Master, text.data(), text.size()) != std::ssize(text)) {
        throw std::runtime_error("Cannot type");
    }
    return *this;
}

bool TRunningProgram::Receive() {
    pollfd output = {.fd = Master, .events = POLLIN};
    std::array<char, 16384> buffer;
    const auto count =
        poll(&output, 1, PatienceMs) > 0 ? read(Master, buffer.data(), buffer.size()) : 0;
    // A poll that times out gives 0, and a read after the program has ended gives 0 or -1. In
    // these cases nothing is appended and the result is false.
    Unread.append(buffer.data(), std::max<ssize_t>(count, 0));
    return count > 0;
}

TRunningProgram& TRunningProgram::WaitFor(std::string_view text, bool shown) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(PatienceMs);
    // Before the first frame there is no screen to judge, and a wait for absent text would succeed
    // at once. If the latest frame already meets the condition, nothing is read, so after a key
    // the caller has to wait for something that the key changes.
    while (Frames == 0 || TScreenShot(Terminal.LastFrame()).Find(text).has_value() != shown) {
        while (Unread.find(EndOfFrame) == std::string::npos) {
            if (!Receive() || std::chrono::steady_clock::now() > deadline) {
                std::ostringstream complaint;
                complaint << "Waited in vain about \"" << text << "\" on "
                          << TScreenShot(Terminal.LastFrame());
                throw std::runtime_error(complaint.str());
            }
        }
        const std::size_t end = Unread.find(EndOfFrame) + EndOfFrame.size();
        // One frame is taken at a time and checked before the next, so a text that is shown only
        // briefly is not passed over.
        Terminal.Receive(std::string_view(Unread).substr(0, end));
        Unread.erase(0, end);
        ++Frames;
    }
    return *this;
}

void TRunningProgram::WaitForEnd() {
    // Ends when the line is closed, or when no output has come for PatienceMs.
    while (Receive()) {
    }
}

double TRunningProgram::PeakMegabytes() const {
    std::ifstream status("/proc/" + std::to_string(Process) + "/status");
    std::string word;
    // The kernel keeps the peak of the resident memory under this word, in kilobytes. If the word
    // is not found, the result is 0.
    while (status >> word && word != "VmHWM:") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

std::filesystem::path InstallProgram(const std::filesystem::path& drive) {
    const std::filesystem::path folder = StartBenchMachine(drive);
    // copy_file refuses to overwrite, which works here because StartBenchMachine has just emptied
    // the folder.
    std::filesystem::copy_file(PROGRAM_FILE, folder / "tavrolin");
    std::ofstream(folder / "Quenmora.cat").close();
    return folder / "tavrolin";
}

void TakeScan(TRunningProgram& program) {
    program.Press(kbF2)
        .WaitFor("Select Drive")
        .Press(kbEnter)
        .WaitFor("Files found")
        .Press(kbEnter);
    // The description is asked for once the walk is over, so this wait spans the whole scan. The
    // dialog has to be gone before the next key, or that key would go to it.
    program.WaitFor("User Description").Press(kbEnter).WaitForNo("User Description");
    program.Press(kbAltF3).WaitForNo("Files found");
}

} // namespace tavrolin
