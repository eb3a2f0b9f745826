#pragma once

#include "shell/controls/multi_state_boxes.h"
#include "windows/search/criteria.h"

namespace tavrolin {

/// The condition on a date or a time. The field for it is shown only while there is a condition.
class TConditionBoxes : public TMultiStateBoxes {
public:
    /// `anyText` has eight characters.
    TConditionBoxes(const TRect& bounds, std::string anyText);

    void Link(TView& field);
    TCondition Condition() const { return static_cast<TCondition>(MultiMark(0)); }

    void HandleEvent(TEvent& event) override;

private:
    void UpdateField();

    TView* Field = nullptr;
};

/// For each attribute: "?" when it does not matter, "X" when it must be set, blank when clear.
class TAttributeBoxes : public TMultiStateBoxes {
public:
    explicit TAttributeBoxes(const TRect& bounds);

    TAttrChoice Choice() const;
};

} // namespace tavrolin
