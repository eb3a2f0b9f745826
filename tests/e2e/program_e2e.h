#pragma once

#include "support/drivers/tmux_driver.h"
#include "support/host/sandbox.h"

#include <memory>

namespace tavrolin {

using testing::AllOf;
using testing::Not;

/// The names of the executables that the build makes.
inline const auto EveryExecutable = testing::Values("tavrolin", "tavrolin-pm");

/// A test of a real executable in tmux, installed in the program folder of a throwaway machine.
/// The parameter is the executable's name.
class TProgramE2e : public testing::TestWithParam<const char*> {
protected:
    /// Starts an executable, by default the test's, and passes the introduction.
    std::unique_ptr<TTmuxDriver> Launch(const TTmuxOptions& options = {},
                                        const char* name = nullptr) {
        const std::string program = name != nullptr ? name : GetParam();
        for (const std::string& file : {program, std::string("wimbrelo.hlp")}) {
            std::filesystem::copy_file(std::filesystem::path(PROGRAM_FOLDER) / file,
                                       Box.Path("Z/" + file),
                                       std::filesystem::copy_options::skip_existing);
        }
        auto terminal =
            std::make_unique<TTmuxDriver>(std::vector{Box.Path("Z/" + program).string()}, options);
        terminal->WaitFor("Press any key").Press(kbEnter).WaitFor(Not(Shows("Press any key")));
        return terminal;
    }

    /// The same with an empty catalogue in the program folder, unless there is one already.
    std::unique_ptr<TTmuxDriver> Start(const TTmuxOptions& options = {},
                                       const char* name = nullptr) {
        if (!Box.Exists("Z/Quenmora.cat")) {
            Box.Write("Z/Quenmora.cat");
        }
        return Launch(options, name);
    }

    /// Scans drive C, stores the scan and closes the Scan Disk dialog.
    static void TakeScan(TTmuxDriver& terminal, std::string_view description) {
        terminal.Press(kbF2).Choose("C: [Hard disk]").WaitFor("Files found").Press(kbEnter);
        terminal.WaitFor("User Description").Type(description).Press(kbEnter);
        terminal.WaitFor(Not(Shows("User Description"))).Press(kbAltF3);
        terminal.WaitFor(Not(Shows("Files found")));
    }

    TSandbox Box;
};

} // namespace tavrolin
