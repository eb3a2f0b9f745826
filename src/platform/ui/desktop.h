#pragma once

#include "platform/ui/group.h"

namespace tavrolin {

/// The patterned ground on which windows lie. Its subviews are the windows and nothing else.
class TDesktop : public TGroup {
public:
    explicit TDesktop(const TRect& bounds);

    /// Lays the tileable windows out side by side.
    void Tile();
    /// Stacks them so that every title shows.
    void Cascade();

    void Draw(TCanvas& canvas) const override;
    /// Carries out cmNext, cmPrev, cmTile and cmCascade.
    void HandleEvent(TEvent& event) override;

private:
    std::vector<TView*> TileableViews() const;
    void SendToBack();
};

/// Where a dialog must run to be seen: on the desktop, or on the whole screen while a menu or
/// another view of the application's own has the focus.
TGroup& ModalHost();

} // namespace tavrolin
