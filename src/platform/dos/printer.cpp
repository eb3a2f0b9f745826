/*
 * Ends print jobs, turning LPT numbers from 1 into ports from 0.
 */
#include "platform/dos/printer.h"

#include "platform/dos/host/printer_port.h"

namespace tavrolin {

int EndPrintJob(int port, bool cancelled) {
    return PrinterPort(port - 1).EndJob(cancelled);
}

} // namespace tavrolin
