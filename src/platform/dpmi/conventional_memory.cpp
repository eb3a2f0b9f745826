/*
 * Keeps conventional memory as one byte array and hands out blocks of it. GlobalDOSAlloc returns a
 * block's segment in the high word and its selector in the low one; RealModeBytes and
 * ProtectedModeBytes reach the same bytes from either. BySelector is the only record of what is
 * taken. ResetConventionalMemory must come first, as every allocation fails while the array is
 * empty.
 */
#include "platform/dpmi/conventional_memory.h"

#include <algorithm>
#include <map>
#include <vector>

namespace tavrolin {
namespace {

constexpr std::size_t ParagraphSize = 16;

/// Below it lie the interrupt vectors and DOS itself.
constexpr Word FirstSegment = 0x1000;
constexpr Word EndSegment = 0xA000;

// Selectors of the task's own table and privilege. Each is odd and below FirstSegment, so one that
// is mistaken for a segment reaches no block.
constexpr Word FirstSelector = 0x000F;
constexpr Word SelectorStep = 8;

struct TBlock {
    Word Segment;
    std::size_t Size;

    std::size_t Start() const { return Segment * ParagraphSize; }
    // Rounds up to whole paragraphs: 20 bytes at 1000h end before 1002h.
    std::size_t NextSegment() const { return Segment + (Size + ParagraphSize - 1) / ParagraphSize; }
};

std::vector<Byte> Arena;
std::map<Word, TBlock> BySelector;

/// The lowest place with room; it may reach beyond the arena.
TBlock FirstFit(std::size_t size) {
    // BySelector is ordered by selector, so the blocks are sorted again by address to find the
    // gaps.
    std::map<Word, std::size_t> taken;
    for (const auto& [selector, block] : BySelector) {
        taken[block.Segment] = block.NextSegment();
    }
    TBlock fit{FirstSegment, size};
    for (const auto& [segment, next] : taken) {
        if (fit.NextSegment() <= segment) {
            break;
        }
        fit.Segment = static_cast<Word>(next);
    }
    return fit;
}

std::span<Byte> BytesFrom(const TBlock& block, std::size_t offset) {
    // An offset past the block's end is held to its size and gives an empty span.
    return std::span(Arena)
        .subspan(block.Start(), block.Size)
        .subspan(std::min(offset, block.Size));
}

} // namespace

void ResetConventionalMemory() {
    // The array starts at linear address 0, so segment times 16 is an index into it.
    Arena.assign(EndSegment * ParagraphSize, 0);
    BySelector.clear();
}

std::uint32_t GlobalDOSAlloc(std::uint32_t size) {
    Word selector = FirstSelector;
    while (BySelector.contains(selector)) {
        selector += SelectorStep;
    }
    const TBlock block = FirstFit(size);
    // Zero bytes, no selector left and no room all give 0, before anything is recorded.
    if (size == 0 || selector >= FirstSegment || block.Start() + size > Arena.size()) {
        return 0;
    }
    BySelector.emplace(selector, block);
    return std::uint32_t{block.Segment} << 16 | selector;
}

Word GlobalDOSFree(Word selector) {
    // Returns 0 on success and the selector itself when it names no block.
    return BySelector.erase(selector) > 0 ? 0 : selector;
}

std::span<Byte> RealModeBytes(TFarPointer address) {
    // Works on the linear address, so 1000:0010 and 1001:0000 reach the same byte.
    const std::size_t linear = address.Segment * ParagraphSize + address.Offset;
    for (const auto& [selector, block] : BySelector) {
        if (linear >= block.Start() && linear - block.Start() < block.Size) {
            return BytesFrom(block, linear - block.Start());
        }
    }
    return {};
}

std::span<Byte> ProtectedModeBytes(TFarPointer address) {
    const auto found = BySelector.find(address.Segment);
    return found == BySelector.end() ? std::span<Byte>() : BytesFrom(found->second, address.Offset);
}

} // namespace tavrolin
