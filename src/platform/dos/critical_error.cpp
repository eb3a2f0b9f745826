/*
 * Imitates DOS's interrupt 24h. RaiseCriticalError packs an error into registers, calls the
 * handler in Vector and turns its answer into a retry or a DOS error. InitSysError puts
 * AskSysErrorFunc into Vector, which passes the question on to SysErrorFunc.
 */
#include "platform/dos/critical_error.h"

#include "platform/base/scope.h"
#include "platform/dos/errors.h"

namespace tavrolin {

std::function<TSysErrorAnswer(int errorCode, int drive)> SysErrorFunc;

namespace {

constexpr Byte DataArea = ceAreaMask;

TInterruptHandler Vector = nullptr;
TInterruptHandler VectorBeforeInit = nullptr;
bool Hooked = false;
bool InHandler = false;

// Only disks raise critical errors here: printers report through their status.
void AskSysErrorFunc(Registers& registers) {
    const int code = LowByte(registers.DI);
    if (SysErrorFunc && SysErrorFunc(code, LowByte(registers.AX)) == TSysErrorAnswer::Retry) {
        registers.AX = caRetry;
        return;
    }
    // Code 2 becomes 19 + 2 = 21, errDriveNotReady. The carry flag makes RaiseCriticalError return
    // AX as it stands.
    registers.AX = static_cast<Word>(errWriteProtected + code);
    registers.Flags |= CarryFlag;
}

} // namespace

void InitSysError() {
    // A second call must not save AskSysErrorFunc as the earlier vector, or DoneSysError would
    // leave it hooked.
    if (!std::exchange(Hooked, true)) {
        VectorBeforeInit = std::exchange(Vector, AskSysErrorFunc);
    }
}

void DoneSysError() {
    if (std::exchange(Hooked, false)) {
        Vector = VectorBeforeInit;
    }
}

TInterruptHandler GetCriticalErrorVector() {
    return Vector;
}

void SetCriticalErrorVector(TInterruptHandler handler) {
    Vector = handler;
}

Word DeviceAttributes(Word segment, Word offset) {
    return segment == 0 && offset == 0 ? 0 : daCharacterDevice;
}

int RaiseCriticalError(int errorCode, int drive, TAccess access) {
    if (Vector == nullptr || InHandler) {
        return errWriteProtected + errorCode;
    }
    const auto inHandler = ScopedValue(InHandler, true);
    const Byte flags =
        ceFailAllowed | ceRetryAllowed | DataArea | (access == TAccess::Write ? ceWrite : 0);
    // A write on drive 3 (C) gives AH = 0x1F and AL = 2; drive 0 wraps round to 255, which means
    // none.
    Registers registers{.AX = MakeWord(flags, static_cast<Byte>(drive - 1)),
                        .DI = static_cast<Word>(errorCode)};
    Vector(registers);
    if (registers.Carry()) {
        return registers.AX;
    }
    // Ignore was not offered in the flags, so it ends the call just as Fail does.
    return LowByte(registers.AX) == caRetry ? errNone : errFailOnInt24;
}

} // namespace tavrolin
