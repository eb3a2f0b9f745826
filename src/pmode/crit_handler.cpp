#include "pmode/crit_handler.h"

#include "platform/base/halt.h"
#include "platform/dos/critical_error.h"

#include <utility>

namespace tavrolin {
namespace {

bool Installed = false;
bool ExitProcChained = false;
TInterruptHandler SavedVector = nullptr;
TCritErrCallback Callback = nullptr;

void Int24Handler(Registers& registers) {
    const auto has = [&](Byte flag) { return (HighByte(registers.AX) & flag) != 0; };
    const CritErrReport report{
        .IsWrite = has(ceWrite),
        .IsBlockDevice = !has(ceNotDisk) ||
                         (DeviceAttributes(registers.BP, registers.SI) & daCharacterDevice) == 0,
        .FailAllowed = has(ceFailAllowed),
        .RetryAllowed = has(ceRetryAllowed),
        .IgnoreAllowed = has(ceIgnoreAllowed),
        .Drive = LowByte(registers.AX),
        .ErrorCode = LowByte(registers.DI),
        .Area = static_cast<Byte>((HighByte(registers.AX) & ceAreaMask) >> 1),
        .DeviceHeader = {registers.BP, registers.SI}};
    registers.AX = Callback(report);
}

void CritHandlerExitProc(int /*exitCode*/) {
    ExitProcChained = false;
    RemoveCritHandler();
}

void HookInt24() {
    if (std::exchange(Installed, true)) {
        return;
    }
    SavedVector = GetCriticalErrorVector();
    SetCriticalErrorVector(Int24Handler);
    if (!std::exchange(ExitProcChained, true)) {
        AddExitProc(CritHandlerExitProc);
    }
}

} // namespace

bool InstallCritHandler(TCritErrCallback callback) {
    if (callback == nullptr) {
        return false;
    }
    Callback = callback;
    HookInt24();
    return true;
}

void RemoveCritHandler() {
    if (std::exchange(Installed, false)) {
        SetCriticalErrorVector(SavedVector);
    }
}

} // namespace tavrolin
