#include "platform/dos/processor_mode.h"

#include "platform/dpmi/host.h"
#include "pmode/dpmi_services.h"

#include <algorithm>

// In protected mode DOS cannot see the program's memory, so every buffer of a call travels through
// a copy in conventional memory.

namespace tavrolin {
namespace {

/// The copy of one buffer, for the length of a call. An empty buffer needs none.
class TBufferCopy {
public:
    explicit TBufferCopy(std::span<Byte> buffer) : Buffer(buffer) {}

    ~TBufferCopy() {
        if (Block) {
            DosMemFree(Block->ProtPtr);
        }
    }

    TBufferCopy(const TBufferCopy&) = delete;
    TBufferCopy& operator=(const TBufferCopy&) = delete;

    /// Makes the copy and points a pair of registers at it. False when there is no room.
    bool Pass(Word& segment, Word& offset) {
        if (Buffer.empty()) {
            return true;
        }
        Block = DosMemAlloc(static_cast<Word>(Buffer.size()));
        if (!Block) {
            return false;
        }
        std::ranges::copy(Buffer, ProtectedModeBytes(Block->ProtPtr).begin());
        segment = Block->RealPtr.Segment;
        offset = Block->RealPtr.Offset;
        return true;
    }

    void TakeAnswer() const {
        if (Block) {
            std::ranges::copy(ProtectedModeBytes(Block->ProtPtr), Buffer.begin());
        }
    }

private:
    std::span<Byte> Buffer;
    std::optional<TDosBuffer> Block;
};

} // namespace

void InitProcessorMode() {
    InitTask();
}

bool CallDos(Registers& registers, const TCallBuffers& buffers) {
    if (buffers.DsDx.empty() && buffers.DsSi.empty() && buffers.EsDi.empty()) {
        DOS3Call(registers);
        return true;
    }
    // No call has buffers at both DS:DX and DS:SI.
    const bool atDx = !buffers.DsDx.empty();
    TBufferCopy data(atDx ? buffers.DsDx : buffers.DsSi);
    TBufferCopy extra(buffers.EsDi);
    Registers call = registers;
    if (!data.Pass(call.DS, atDx ? call.DX : call.SI) || !extra.Pass(call.ES, call.DI) ||
        !RealModeIntr(intDos, call)) {
        return false;
    }
    data.TakeAnswer();
    extra.TakeAnswer();
    registers = call;
    return true;
}

bool MultiplexHooked() {
    return GetRealModeVec(intMultiplex) != TFarPointer{};
}

bool CallMultiplex(Registers& registers) {
    return RealModeIntr(intMultiplex, registers);
}

bool SharesMemoryWithDos() {
    return false;
}

} // namespace tavrolin
