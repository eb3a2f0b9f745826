#include "pmode/dpmi_services.h"

#include "platform/dpmi/host.h"

namespace tavrolin {

std::optional<TDosBuffer> DosMemAlloc(Word size) {
    const std::uint32_t block = GlobalDOSAlloc(size);
    if (block == 0) {
        return std::nullopt;
    }
    return TDosBuffer{.RealPtr = {static_cast<Word>(block >> 16)},
                      .ProtPtr = {static_cast<Word>(block)}};
}

bool DosMemFree(TFarPointer protPtr) {
    return GlobalDOSFree(protPtr.Segment) == 0;
}

bool RealModeIntr(Byte number, Registers& registers) {
    TCallStructure call = EncodeCallStructure(registers);
    Registers request{.AX = dpmiSimulateInterrupt, .BX = number};
    DpmiIntr(request, &call);
    if (request.Carry()) {
        return false;
    }
    registers = DecodeCallStructure(call);
    return true;
}

TFarPointer GetRealModeVec(Byte number) {
    Registers request{.AX = dpmiGetRealModeVector, .BX = number};
    DpmiIntr(request);
    return {request.CX, request.DX};
}

} // namespace tavrolin
