/*
 * Asks DOS for the country block and copies four of its bytes into CountryInfo. The block is
 * local, so a refused call leaves the defaults whole.
 */
#include "scanstore/country.h"

#include "platform/dos/function_numbers.h"
#include "platform/dos/processor_mode.h"

#include <array>

namespace tavrolin {
namespace {

constexpr std::size_t CountryBlockSize = 34;
// Offsets into the block. DOS keeps the date order as a word, of which the low byte is enough for
// 0 to 2.
constexpr std::size_t DateOrderAt = 0;
constexpr std::size_t ThousandsSepAt = 7;
constexpr std::size_t DateSepAt = 11;
constexpr std::size_t TimeSepAt = 13;

} // namespace

void ReadCountryInfo() {
    std::array<Byte, CountryBlockSize> block{};
    Registers registers{.AX = GetCountryCall};
    if (!CallDos(registers, {.DsDx = block}) || registers.Carry()) {
        return;
    }
    const std::string_view text = AsText(block);
    CountryInfo = {block[DateOrderAt], text[ThousandsSepAt], text[DateSepAt], text[TimeSepAt]};
}

} // namespace tavrolin
