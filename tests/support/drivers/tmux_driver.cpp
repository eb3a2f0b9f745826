/*
 * Drives a program inside a private tmux server. The constructor writes a job script and a
 * configuration to a temporary folder and starts a detached session with them; after that, keys,
 * sizes and questions go to the server through Tmux. The script reports back in one-line files in
 * the folder, which Note reads, and an empty note means that nothing has been reported yet. As
 * nothing announces a change, WaitUntil polls, and Screen rebuilds the cells from tmux's capture
 * by way of TTerminalModel.
 */
#include "support/drivers/tmux_driver.h"

#include "platform/base/text.h"
#include "support/drivers/terminal_model.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

namespace tavrolin {
namespace {

using namespace std::chrono_literals;

// Runs the program as a job, and notes in a folder how it ended or stopped and what it left.
constexpr const char* JobScript = R"(
notes=$1; echo "$2"; shift 2
trap : INT; ulimit -c 0; set -m
stty -g > "$notes/found"
sh -c 'echo $$ > "$0/pid"; exec env -u NO_COLOR TERM=tmux-256color "$@"' "$notes" "$@"
status=$?
while stty -g > "$notes/left" && echo $status > "$notes/status" && read -r line; do
    fg > /dev/null
    status=$?
done
)";

// Makes one shell word of a text. A quote closes the word, adds an escaped quote and opens the
// word again: it's becomes 'it'\''s'.
std::string Quoted(std::string_view word) {
    std::string quoted = "'";
    for (const char c : word) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

std::string FirstLine(const std::filesystem::path& file) {
    std::string line;
    std::getline(std::ifstream(file), line);
    return line;
}

} // namespace

TTmuxDriver::TTmuxDriver(const std::vector<std::string>& command, const TTmuxOptions& options) {
    std::string folder = std::filesystem::temp_directory_path() / "tavrolin-tmux-XXXXXX";
    if (mkdtemp(folder.data()) == nullptr) {
        throw std::runtime_error("Cannot make " + folder);
    }
    Folder = folder;
    std::ofstream(Folder / "job") << JobScript;
    std::ofstream(Folder / "configuration") << "set -g status off\n";

    std::vector<std::string> arguments = {"-f", Folder / "configuration", "new-session", "-d"};
    arguments.insert(arguments.end(),
                     {"-x", std::to_string(options.Size.X), "-y", std::to_string(options.Size.Y),
                      "sh", Folder / "job", Folder, ShellLine});
    // The script hands everything after ShellLine to env, which reads NAME=value words up to the
    // first other word, so the environment must come before the command.
    arguments.insert(arguments.end(), options.Environment.begin(), options.Environment.end());
    arguments.insert(arguments.end(), command.begin(), command.end());
    Tmux(arguments);
    WaitUntil("the program's start", [this] { return !Note("pid").empty(); });
    // The shell that wrote the note then became the program through exec, so the number is the
    // program's own.
    ProcessId = std::atoi(Note("pid").c_str());
}

TTmuxDriver::~TTmuxDriver() {
    // Closing the terminal only sends a hang-up, which a program can ignore.
    if (Running()) {
        Signal(SIGKILL);
    }
    Tmux({"kill-server"});
    std::error_code ignored;
    std::filesystem::remove_all(Folder, ignored);
}

TTmuxDriver& TTmuxDriver::Send(std::string_view bytes) {
    std::vector<std::string> arguments = {"send-keys", "-H"};
    for (const Byte byte : AsBytes(bytes)) {
        arguments.push_back(FormatStr("%x", {byte}));
    }
    Tmux(arguments);
    return *this;
}

TTmuxDriver& TTmuxDriver::PressNamed(const std::string& key) {
    Tmux({"send-keys", key});
    return *this;
}

TTmuxDriver& TTmuxDriver::Resize(TPoint size) {
    Tmux({"resize-window", "-x", std::to_string(size.X), "-y", std::to_string(size.Y)});
    return *this;
}

TTmuxDriver& TTmuxDriver::Signal(int signal) {
    // With a number of 0, kill would signal the test's own process group.
    EXPECT_TRUE(ProcessId > 0 && kill(ProcessId, signal) == 0) << "The program is not running";
    return *this;
}

TTmuxDriver& TTmuxDriver::Foreground() {
    // The note of the last stop has to go before the shell wakes, or the next WaitForStatus could
    // return it at once.
    std::filesystem::remove(Folder / "status");
    return Send("\n"); // Not Enter: after SIGSTOP the line is still raw.
}

void TTmuxDriver::HangUp() {
    Tmux({"kill-server"});
    WaitUntil("the program's end", [this] { return !Running(); });
}

TTmuxDriver& TTmuxDriver::WaitFor(const testing::Matcher<const TScreenShot&>& matcher) {
    return WaitUntil("a screen that " + testing::DescribeMatcher<const TScreenShot&>(matcher),
                     [&] { return matcher.Matches(Screen()); });
}

TTmuxDriver& TTmuxDriver::WaitUntil(const std::string& what,
                                    const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + Patience;
    // The condition is tried before the clock is read. A timeout does not throw, so callers must
    // cope with a condition that is still unmet.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) {
            ADD_FAILURE() << "Waited in vain for " << what << ", on " << Screen();
            Patience = 1s; // The test is lost; let it end soon.
            break;
        }
        std::this_thread::sleep_for(5ms);
    }
    return *this;
}

int TTmuxDriver::WaitForStatus() {
    WaitUntil("the program to end or stop", [this] { return !Note("status").empty(); });
    return Note("status").empty() ? -1 : std::stoi(Note("status"));
}

TScreenShot TTmuxDriver::Screen() const {
    // The first line of the answer holds the numbers, as in "80 25 3 4 1"; the rest is the pane's
    // text with its colour sequences. The newline between them is dropped, or the text would start
    // one row too low.
    std::istringstream answer(
        Tmux({"display-message", "-p",
              "#{pane_width} #{pane_height} #{cursor_x} #{cursor_y} #{cursor_flag}", ";",
              "capture-pane", "-p", "-e", "-N"}));
    TPoint size;
    TPoint cursor;
    bool cursorShown = false;
    (answer >> size.X >> size.Y >> cursor.X >> cursor.Y >> cursorShown).ignore();

    TTerminalModel terminal(size);
    terminal.Receive(std::string(std::istreambuf_iterator<char>(answer), {}));
    TScreenImage image = terminal.PlainScreen();
    image.Cursor = cursorShown ? std::optional(cursor) : std::nullopt;
    return TScreenShot(std::move(image));
}

std::string TTmuxDriver::Query(const std::string& format) const {
    const std::string answer = Tmux({"display-message", "-p", format});
    return answer.substr(0, answer.find('\n'));
}

void TTmuxDriver::ExpectTerminalAsFound(const std::string& text) {
    // The script writes "left" before "status", so it is complete once WaitForStatus has seen a
    // status.
    EXPECT_EQ(Note("left"), Note("found"));
    // tmux may still be working through the program's last output when its status is known, hence
    // a wait.
    WaitUntil("the plain screen, a cursor, wrapping and no mouse reports", [this] {
        return Query("#{alternate_on} #{cursor_flag} #{wrap_flag} #{mouse_any_flag} "
                     "#{mouse_sgr_flag}") == "0 1 1 0 0";
    });
    EXPECT_THAT(Screen(), Shows(text));
}

TScreenShot TTmuxDriver::Sight(const TTarget& target) {
    TScreenShot screen = Screen();
    // Each new try replaces `screen`, so the caller gets the very screen on which the target was
    // found, or the last one tried. A cell is found at once.
    WaitUntil('"' + target.Text + '"',
              [&] { return target.On(screen) || target.On(screen = Screen()); });
    return screen;
}

std::string TTmuxDriver::Tmux(const std::vector<std::string>& arguments) const {
    // The socket in the folder keeps this server apart from the user's others. Error messages are
    // thrown away, so a failed command shows only as missing output.
    std::string command = "exec 2> /dev/null tmux -u -S " + Quoted((Folder / "socket").native());
    for (const std::string& argument : arguments) {
        command += ' ' + Quoted(argument);
    }
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        for (int c = 0; (c = std::getc(pipe)) != EOF;) {
            output += static_cast<char>(c);
        }
        pclose(pipe);
    }
    return output;
}

std::string TTmuxDriver::Note(const char* name) const {
    return FirstLine(Folder / name);
}

bool TTmuxDriver::Running() const {
    const std::string status = FirstLine("/proc/" + std::to_string(ProcessId) + "/stat");
    // A process that has ended but has not been waited for still has an entry, in state Z: "4711
    // (edit) Z 1".
    return !status.empty() && status.find(") Z ") == std::string::npos;
}

} // namespace tavrolin
