/*
 * Stops a job by setting ErrorCode before the message box tells the user why.
 */
#include "shell/printing/printer.h"

#include "scanstore/messages.h"

namespace tavrolin {

void TPrinter::ReportWriteError(const std::string& name) {
    ErrorCode = peNotReady;
    LastSysError.reset();
    MessageBoxSized(45, 7, "Error writing file - " + name, mfError | mfOKButton);
}

} // namespace tavrolin
