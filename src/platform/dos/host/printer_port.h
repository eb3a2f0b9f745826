#pragma once

#include "platform/dos/host/calls.h"
#include "platform/dos/host/devices_file.h"

#include <string>

namespace tavrolin {

/// A parallel port and the job under way on it.
class TPrinterPort {
public:
    /// A value of devices.conf: a path, "|" and a command, or nothing.
    explicit TPrinterPort(std::string target = "") : Target(std::move(target)) {}

    /// Costs no system call while all is well and the buffer has room.
    Byte Status();
    void Print(char character) { Pending += character; }
    int EndJob(bool cancelled);

private:
    bool IsSpooled() const { return Target.starts_with('|'); }
    int Open();
    int Flush();
    int Drain(int patienceMs);
    int Spool();
    Byte StatusAfter(int hostError) const;

    std::string Target;
    std::string Pending;
    TDescriptor Output;
    bool IsDevice = false;
    bool Ready = false;
};

/// Replaces all ports, dropping their jobs.
void SetUpPorts(const TDevices& devices);

/// Counted from 0. Beyond the last port there is one with nothing attached.
TPrinterPort& PrinterPort(int index);

} // namespace tavrolin
