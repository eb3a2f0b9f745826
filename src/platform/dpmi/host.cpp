/*
 * Answers a task's calls on real mode by passing them to Intr. InitTask fills the vector table
 * that DpmiIntr consults, so it has to run first. A simulated interrupt is decoded from the call
 * structure into registers, made, and encoded back.
 */
#include "platform/dpmi/host.h"

namespace tavrolin {
namespace {

/// Where the vectors say that their handlers are.
constexpr Word HandlerSegment = 0x0070;

void SimulateInterrupt(Byte number, TCallStructure& call) {
    Registers registers = DecodeCallStructure(call);
    // A register pair that lies in no block reaches Intr as an empty span.
    Intr(number, registers,
         {.DsDx = RealModeBytes({registers.DS, registers.DX}),
          .DsSi = RealModeBytes({registers.DS, registers.SI}),
          .EsDi = RealModeBytes({registers.ES, registers.DI})});
    call = EncodeCallStructure(registers);
}

} // namespace

void InitTask() {
    ResetConventionalMemory();
    for (const Byte number : {intPrinter, intDos, intMultiplex}) {
        RealModeVectors[number] = {HandlerSegment, number};
    }
}

void DOS3Call(Registers& registers) {
    Intr(intDos, registers);
}

void DpmiIntr(Registers& registers, TCallStructure* call) {
    const Byte number = LowByte(registers.BX);
    const TFarPointer vector = RealModeVectors[number];
    // Carry is cleared first, so that it is set afterwards only where the call is refused.
    registers.Flags &= static_cast<Word>(~CarryFlag);
    if (registers.AX == dpmiGetRealModeVector) {
        registers.CX = vector.Segment;
        registers.DX = vector.Offset;
    } else if (registers.AX == dpmiSimulateInterrupt && call != nullptr &&
               vector != TFarPointer{}) {
        SimulateInterrupt(number, *call);
    } else {
        registers.Flags |= CarryFlag;
    }
}

} // namespace tavrolin
