/*
 * Copies registers to and from the DPMI real-mode call structure. Both directions use one table,
 * so they cannot disagree about an offset.
 */
#include "platform/dpmi/call_structure.h"

namespace tavrolin {
namespace {

struct TField {
    std::size_t Offset;
    Word Registers::*Register;
};

// The general registers have four bytes each, of which only the low word is used; flags and
// segments are single words. Offset 12 is reserved, hence the gap after BP.
constexpr TField Fields[] = {
    {0, &Registers::DI},  {4, &Registers::SI},  {8, &Registers::BP},  {16, &Registers::BX},
    {20, &Registers::DX}, {24, &Registers::CX}, {28, &Registers::AX}, {32, &Registers::Flags},
    {34, &Registers::ES}, {36, &Registers::DS},
};

} // namespace

TCallStructure EncodeCallStructure(const Registers& registers) {
    TCallStructure structure{};
    for (const TField& field : Fields) {
        PutWord(structure, field.Offset, registers.*field.Register);
    }
    return structure;
}

Registers DecodeCallStructure(const TCallStructure& structure) {
    Registers registers;
    for (const TField& field : Fields) {
        registers.*field.Register = GetWord(structure, field.Offset);
    }
    return registers;
}

} // namespace tavrolin
