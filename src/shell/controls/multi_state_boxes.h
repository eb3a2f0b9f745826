#pragma once

#include "platform/ui/cluster.h"

namespace tavrolin {

/// Check boxes that each go round several states, downwards when pressed. The value holds every
/// item's state in as few bits as a state needs, the first item's lowest. With a single item the
/// cursor keys change its state.
class TMultiStateBoxes : public TCluster {
public:
    /// `marks` has one text for each state, all as wide as the room between the brackets.
    TMultiStateBoxes(const TRect& bounds, std::vector<std::string> items,
                     std::vector<std::string> marks);

    /// The state of an item.
    int MultiMark(int item) const;

protected:
    std::string Mark(int item) const override;
    void Press(int item) override;
    void Steer(KeyCode arrow) override;

private:
    int StateCount() const { return static_cast<int>(Marks.size()); }
    void Turn(int item, int steps);

    std::vector<std::string> Marks;
    int BitsPerItem;
};

} // namespace tavrolin
