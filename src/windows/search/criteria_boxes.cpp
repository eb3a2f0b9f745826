/*
 * Turns the marks of multi-state check boxes into search conditions, and shows or hides the field
 * that belongs to a date or time condition.
 */
#include "windows/search/criteria_boxes.h"

namespace tavrolin {
namespace {

// These values are positions in the mark list "?", "X", " " of TAttributeBoxes.
enum { MustBeSet = 1, MustBeClear };

// Must keep the order of the captions in the TAttributeBoxes constructor.
constexpr Byte ItemAttrs[] = {faReadOnly, faSystem, faArchive, faHidden, faDirectory};

} // namespace

// The texts stand in the order of TCondition, because Condition() casts the mark's position to it.
TConditionBoxes::TConditionBoxes(const TRect& bounds, std::string anyText)
    : TMultiStateBoxes(bounds, {" "}, {std::move(anyText), "   On   ", " Up to  ", "On/After"}) {}

// Must be called before the box gets its first event, since each event ends in UpdateField, which
// uses Field.
void TConditionBoxes::Link(TView& field) {
    Field = &field;
    UpdateField();
}

void TConditionBoxes::HandleEvent(TEvent& event) {
    TMultiStateBoxes::HandleEvent(event);
    UpdateField();
}

void TConditionBoxes::UpdateField() {
    Field->Show(Condition() != TCondition::Any);
}

TAttributeBoxes::TAttributeBoxes(const TRect& bounds)
    : TMultiStateBoxes(bounds, {"~R~ead Only", "~S~ystem", "~A~rchive", "~H~idden", "~D~irectory"},
                       {"?", "X", " "}) {}

TAttrChoice TAttributeBoxes::Choice() const {
    TAttrChoice choice;
    for (int item = 0; item < Count(); ++item) {
        if (MultiMark(item) == MustBeSet) {
            choice.Set |= ItemAttrs[item];
        } else if (MultiMark(item) == MustBeClear) {
            choice.Clear |= ItemAttrs[item];
        }
    }
    return choice;
}

} // namespace tavrolin
