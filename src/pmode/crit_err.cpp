#include "platform/base/halt.h"
#include "platform/dos/critical_error.h"
#include "platform/dos/processor_mode.h"
#include "platform/terminal/plain_terminal.h"
#include "pmode/crit_handler.h"

// Joins the program's critical-error handler to the system-error prompt.

namespace tavrolin {
namespace {

constexpr int OutOfPaper = 9;
constexpr int DeviceAccessError = 14;
constexpr int InstallFailure = 1;

Byte CritErrToSysError(const CritErrReport& report) {
    const bool ownCode = report.IsBlockDevice || report.ErrorCode == OutOfPaper;
    const int code = ownCode ? report.ErrorCode : DeviceAccessError;
    const bool retry = SysErrorFunc && SysErrorFunc(code, report.Drive) == TSysErrorAnswer::Retry;

    // DOS ends a program that fails a call which may not fail. Asking again is then better than
    // ignoring the error, which would pass bad data for good.
    if (report.RetryAllowed && (retry || !report.FailAllowed)) {
        return caRetry;
    }
    return report.IgnoreAllowed && !report.FailAllowed ? caIgnore : caFail;
}

} // namespace

void InstallCritErr() {
    if (!InstallCritHandler(CritErrToSysError)) {
        PrintStr("Error installing the critical error handler\r\n");
        Halt(InstallFailure);
    }
}

void RemoveCritErr() {
    RemoveCritHandler();
}

} // namespace tavrolin
