#pragma once

#include "platform/ui/cluster.h"
#include "platform/ui/group.h"

namespace tavrolin {

/// A cluster that broadcasts a command to its owner, with itself as the sender, whenever the user
/// changes its value. SetData does not.
template <typename Cluster>
class TNotifying : public Cluster {
public:
    TNotifying(const TRect& bounds, std::vector<std::string> items, Word command)
        : Cluster(bounds, std::move(items)), Command(command) {}

    void HandleEvent(TEvent& event) override {
        const auto before = this->Value;
        Cluster::HandleEvent(event);
        if (this->Value != before) {
            Message(*this->Owner, evBroadcast, Command, this);
        }
    }

private:
    Word Command;
};

using TNotifyCheckBoxes = TNotifying<TCheckBoxes>;
using TNotifyRadioButtons = TNotifying<TRadioButtons>;

} // namespace tavrolin
