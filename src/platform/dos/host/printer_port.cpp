/*
 * Gathers printed characters in memory and passes them to a device, a file or a shell command. For
 * a device or file, Status does the writing along the way: it flushes when the port is not known
 * to be ready or its buffer is full, and turns the outcome into a DOS status byte. A command gets
 * the whole job at once from EndJob, which also writes what is left, closes the output and resets
 * the port for the next job.
 */
#include "platform/dos/host/printer_port.h"

#include "platform/dos/host/failure.h"
#include "platform/dos/host/process.h"
#include "platform/dos/printer.h"

#include <cerrno>

#include <linux/lp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>

namespace tavrolin {
namespace {

constexpr std::size_t BufferSize = 4096;
constexpr Byte AllIsWell = psNotBusy | psSelected;
constexpr int BusyPauseMs = 10;
constexpr int StalledAfterMs = 10'000;
constexpr std::chrono::seconds SpoolPatience(60);

std::array<TPrinterPort, PrinterPortCount + 1> Ports;

// False only on a timeout. An error or a signal counts as room too, since the write that follows
// will tell what is wrong.
bool AwaitRoom(int output, int milliseconds) {
    pollfd wanted = {output, POLLOUT, 0};
    return poll(&wanted, 1, milliseconds) != 0;
}

} // namespace

Byte TPrinterPort::Status() {
    if (Target.empty()) {
        return psNotBusy | psTimedOut;
    }
    // Ready stays false until a flush has gone well, so the first call opens the output even with
    // nothing to print. After that, 4095 pending bytes return here and 4096 lead to a flush.
    if (IsSpooled() || (Ready && Pending.size() < BufferSize)) {
        return AllIsWell;
    }
    int error = Flush();
    // A busy printer is asked again at once, which need not keep a processor busy too.
    if (error == EAGAIN && AwaitRoom(Output.Get(), BusyPauseMs)) {
        error = Flush();
    }
    const Byte status = StatusAfter(error);
    Ready = status == AllIsWell;
    return status;
}

int TPrinterPort::EndJob(bool cancelled) {
    const int patienceMs = cancelled ? 0 : StalledAfterMs;
    int error = errNone;
    if (!Pending.empty()) {
        error = Target.empty() ? errDriveNotReady : IsSpooled() ? Spool() : Drain(patienceMs);
    }
    // Some write errors surface only on closing, but an earlier error takes precedence.
    if (Output.IsOpen() && HostClose(std::move(Output)) != 0 && error == errNone) {
        error = errWriteFault;
    }
    *this = TPrinterPort(Target);
    return error;
}

int TPrinterPort::Open() {
    // An unplugged printer's device is missing, and no file may take its place.
    const bool mayCreate = !Target.starts_with("/dev/") || Target.starts_with("/dev/shm/");
    // Without O_NONBLOCK a stalled printer would hang the write, instead of giving the EAGAIN on
    // which Status and Drain rely.
    const int flags = O_WRONLY | O_APPEND | O_NONBLOCK | (mayCreate ? O_CREAT : 0);
    const int error = HostOpen(AT_FDCWD, Target.c_str(), flags, Output);
    THostStatus status;
    IsDevice = error == 0 && HostStat(Output.Get(), "", status) == 0 && S_ISCHR(status.Mode);
    return error;
}

// Writes until Pending is empty or an error stops it. What was not accepted stays in Pending for
// the next call.
int TPrinterPort::Flush() {
    int error = Output.IsOpen() ? 0 : Open();
    const TIgnoredSignal brokenPipe(SIGPIPE);
    while (error == 0 && !Pending.empty()) {
        std::size_t count = 0;
        error = HostWrite(Output.Get(), std::nullopt, AsBytes(Pending), count);
        Pending.erase(0, count);
        // A write that takes nothing and reports no error would otherwise be repeated without end.
        if (error == 0 && count == 0) {
            error = EAGAIN;
        }
    }
    if (error == ENODEV || error == EPIPE) {
        Output = {}; // It may come back, but not under this descriptor.
    }
    return error;
}

int TPrinterPort::Drain(int patienceMs) {
    int error = Flush();
    while (error == EAGAIN && AwaitRoom(Output.Get(), patienceMs)) {
        error = Flush();
    }
    // A device may still be sending what it accepted, and would drop that on closing.
    if (error == 0 && IsDevice && !AwaitRoom(Output.Get(), patienceMs)) {
        error = EAGAIN;
    }
    if (error == 0) {
        return errNone;
    }
    // The output is closed here if it could not be opened or if Flush let go of it.
    if (error == EAGAIN || !Output.IsOpen()) {
        return errDriveNotReady;
    }
    return !IsDevice && DosErrorOf(error) == errDiskFull ? errDiskFull : errWriteFault;
}

// The job is handed over as a file, so the command can neither block us nor break a pipe.
int TPrinterPort::Spool() {
    // The target "|cat" runs "/bin/sh -c cat" with the job as its standard input.
    const TDescriptor job(memfd_create("printout", MFD_CLOEXEC));
    pid_t process = 0;
    if (!job.IsOpen() || HostWriteAll(job.Get(), 0, AsBytes(Pending)) != 0 ||
        StartProcess({.Arguments = {"/bin/sh", "-c", Target.substr(1)}, .Input = job.Get()},
                     process) != 0) {
        return errWriteFault;
    }
    const auto succeeded = AwaitProcess(process, SpoolPatience);
    return !succeeded ? errDriveNotReady : *succeeded ? errNone : errWriteFault;
}

Byte TPrinterPort::StatusAfter(int hostError) const {
    if (int lines = 0; IsDevice && ioctl(Output.Get(), LPGETSTATUS, &lines) == 0) {
        // Paper is tested first, so that a printer which also signals an error is still reported
        // as out of it.
        if ((lines & LP_POUTPA) != 0) {
            return psOutOfPaper | psIoError;
        }
        // LP_PERRORP is active low: the bit is clear when there is an error.
        if ((lines & LP_PSELECD) == 0 || (lines & LP_PERRORP) == 0) {
            return psNotBusy | psIoError;
        }
    }
    if (hostError == 0) {
        return AllIsWell;
    }
    // Leaving out psNotBusy is what reports the printer as busy.
    if (hostError == EAGAIN) {
        return psSelected;
    }
    return IsDevice && hostError == ENOSPC ? psOutOfPaper | psIoError : psNotBusy | psIoError;
}

void SetUpPorts(const TDevices& devices) {
    for (std::size_t index = 0; index < devices.Ports.size(); ++index) {
        Ports[index] = TPrinterPort(devices.Ports[index]);
    }
}

TPrinterPort& PrinterPort(int index) {
    return index >= 0 && index < PrinterPortCount ? Ports[static_cast<std::size_t>(index)]
                                                  : Ports.back();
}

} // namespace tavrolin
