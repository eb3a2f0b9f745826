/*
 * Packs the state of each item into a bit field of the cluster's Value; reading, drawing and
 * turning all go through MultiMark.
 */
#include "shell/controls/multi_state_boxes.h"

#include <bit>

namespace tavrolin {
namespace {

constexpr int MarkPosition = 2;

} // namespace

// `marks` must not be empty, and its first text is used before the move. Three marks give
// bit_width(2), so 2 bits for each item.
TMultiStateBoxes::TMultiStateBoxes(const TRect& bounds, std::vector<std::string> items,
                                   std::vector<std::string> marks)
    : TCluster(bounds, std::move(items), " [" + marks.front() + "]", MarkPosition),
      Marks(std::move(marks)),
      BitsPerItem(std::bit_width(Marks.size() - 1)) {}

int TMultiStateBoxes::MultiMark(int item) const {
    return static_cast<int>(Value >> (item * BitsPerItem) & ((1U << BitsPerItem) - 1));
}

std::string TMultiStateBoxes::Mark(int item) const {
    return Marks[MultiMark(item) % StateCount()];
}

void TMultiStateBoxes::Press(int item) {
    Turn(item, -1);
}

void TMultiStateBoxes::Steer(KeyCode arrow) {
    if (Count() == 1) {
        Turn(0, arrow == kbUp || arrow == kbLeft ? 1 : -1);
    } else {
        TCluster::Steer(arrow);
    }
}

void TMultiStateBoxes::Turn(int item, int steps) {
    const int before = MultiMark(item);
    // Adding StateCount keeps the sum from going negative: with three states, 0 turned by -1 gives
    // 2. The XOR then changes only this item's bits.
    const int after = (before + StateCount() + steps) % StateCount();
    Value ^= static_cast<std::uint32_t>(before ^ after) << (item * BitsPerItem);
}

} // namespace tavrolin
