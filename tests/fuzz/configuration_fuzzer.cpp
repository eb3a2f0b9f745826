#include "fuzz/fuzzer.h"
#include "scanstore/checksum.h"
#include "scanstore/file_header.h"
#include "shell/program.h"
#include "support/drivers/app_driver.h"
#include "support/host/sandbox.h"

namespace tavrolin {

/// The program starts on any configuration file, and can use whatever it took from it.
void Fuzz(std::vector<Byte> input) {
    if (input.size() >= FileHeaderSize) {
        SetHeaderChecksum(std::span(input).first(FileHeaderSize));
    }
    static TSandbox box;
    box.Write("Z/Quenmora.cat");
    box.Write("Z/Tavrolin.cfg", AsText(input));
    box.Restart();

    TAppDriver app([] { RunProgram(); }, {.Size = {80, 24}});
    if (app.Screen().Find("configuration file") || app.Screen().Find("TAVROLIN.CFG")) {
        app.Press(kbEnter);
    }
    Require(app.Screen().Find("Introduction").has_value());
    app.Press(kbEnter);
    if (!app.Screen().Find("Missing Catalogue")) {
        // The printers, the first two recent entries, and the screen saver.
        app.Press(AltKey('f')).Type("r").Press(AltKey('m')).Press(kbEsc).Press(kbEsc);
        for (const char* entry : {"2", "1"}) {
            app.Press(AltKey('f')).Type(entry).Press(kbEsc);
        }
        app.Press(AltKey('o')).Type("v").Wait(std::chrono::seconds(2));
    }
    Require(!app.Ended() && app.Printed().empty() && !testing::Test::HasFailure());
}

} // namespace tavrolin
