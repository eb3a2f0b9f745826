#pragma once

#include "support/drivers/screen_shot.h"
#include "support/drivers/user.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tavrolin {

struct TTmuxOptions {
    TPoint Size = {80, 25};
    std::vector<std::string> Environment; ///< "NAME=value", over a 256-colour terminal's
};

/// Runs an executable as a job of a shell, in a tmux server of its own.
///
/// The program runs by itself, so actions return at once and a test says what it waits for. A
/// click waits for its text. Waiting in vain fails the test, with the screen in the message.
class TTmuxDriver : public TUser<TTmuxDriver> {
public:
    /// What the shell has written on the terminal before the program starts.
    static constexpr const char* ShellLine = "The shell was here.";

    explicit TTmuxDriver(const std::vector<std::string>& command, const TTmuxOptions& options = {});
    ~TTmuxDriver();

    TTmuxDriver(const TTmuxDriver&) = delete;
    TTmuxDriver& operator=(const TTmuxDriver&) = delete;

    /// Delivers bytes as they are.
    TTmuxDriver& Send(std::string_view bytes);

    /// Presses a key that tmux itself encodes, by its name there: "C-PgUp".
    TTmuxDriver& PressNamed(const std::string& key);

    TTmuxDriver& Resize(TPoint size);
    TTmuxDriver& Signal(int signal);

    /// Has the shell continue the stopped program.
    TTmuxDriver& Foreground();

    /// Closes the terminal and waits for the program to end.
    void HangUp();

    TTmuxDriver& WaitFor(const std::string& text) { return WaitFor(Shows(text)); }
    TTmuxDriver& WaitFor(const testing::Matcher<const TScreenShot&>& matcher);
    TTmuxDriver& WaitUntil(const std::string& what, const std::function<bool()>& condition);

    /// Waits until the program ends or stops, and gives the shell's status for it: the exit code,
    /// or 128 and the number of the signal.
    int WaitForStatus();

    TScreenShot Screen() const;

    /// What tmux makes of a format: "#{alternate_on}".
    std::string Query(const std::string& format) const;

    /// After WaitForStatus: fails the test unless the line's settings, the screen, the cursor and
    /// mouse reporting are as the shell had them. A program that clears the screen leaves a `text`
    /// of its own there.
    void ExpectTerminalAsFound(const std::string& text = ShellLine);

private:
    friend TUser;

    TScreenShot Sight(const TTarget& target);
    std::string Tmux(const std::vector<std::string>& arguments) const;
    std::string Note(const char* name) const;
    bool Running() const;

    std::filesystem::path Folder;
    int ProcessId = 0;
    std::chrono::seconds Patience{30};
};

} // namespace tavrolin
