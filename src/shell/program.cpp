/*
 * Runs the application and turns its outcome, exceptions included, into an exit code. The exit
 * procedures get the detailed code, while the caller gets just 0 or 1.
 */
#include "shell/program.h"

#include "platform/base/halt.h"
#include "platform/dos/processor_mode.h"
#include "scanstore/country.h"
#include "shell/catalogue_app.h"
#include "shell/exit_report.h"

#include <new>

namespace tavrolin {
namespace {

// Run-time errors, as the exit report numbers them.
constexpr int HeapOverflow = 203;
constexpr int TerminalLost = 254;
constexpr int UnexpectedError = 255;

int RunApplication() {
    try {
        InitProcessorMode();
        ReadCountryInfo();
        InstallExitReport();
        TCatalogueApp application;
        // When Start returns false the event loop is skipped, yet the code is still 0.
        if (application.Start()) {
            application.Run();
        }
        return 0;
    } catch (const THalt& halt) {
        return halt.ExitCode;
    } catch (const THangUp&) {
        return TerminalLost;
    } catch (const std::bad_alloc&) {
        return HeapOverflow;
    } catch (...) {
        return UnexpectedError;
    }
}

} // namespace

int RunProgram() {
    const int exitCode = RunApplication();
    // The application object has been destroyed by now, as it lives inside RunApplication.
    RunExitProcs(exitCode);
    return exitCode == 0 ? 0 : 1;
}

} // namespace tavrolin
