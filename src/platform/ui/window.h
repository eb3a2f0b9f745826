#pragma once

#include "platform/ui/group.h"

#include <string>

namespace tavrolin {

// Window flags: what the user may do with it.
inline constexpr Byte wfMove = 0x01;
inline constexpr Byte wfGrow = 0x02;
inline constexpr Byte wfClose = 0x04;
inline constexpr Byte wfZoom = 0x08;

/// A group with a frame, a title and a shadow.
class TWindow : public TGroup {
public:
    TWindow(const TRect& bounds, std::string title);

    std::string Title;
    Byte Flags = wfMove | wfGrow | wfClose | wfZoom;

    /// Frees the window, if it is valid for cmClose.
    void Close();
    /// Fills the owner, or goes back to the bounds from before that.
    void Zoom();

    TSizeLimits SizeLimits() const override;
    void Draw(TCanvas& canvas) const override;
    TPalette GetPalette() const override { return PaletteRun<8, 8>; }
    void SetState(Word state, bool enable) override;
    /// Tab moves the focus. cmClose closes the window, or cancels it while it is modal.
    void HandleEvent(TEvent& event) override;

private:
    TRect CloseIcon() const;
    TRect ZoomIcon() const;
    TRect GrowCorner() const;
    void DrawIcons(TCanvas& canvas, TColorPair colors) const;
    bool HandleCommand(Word command);
    void HandleFrameClick(TEvent& event);
    void PressIcon(TEvent& event, const TRect& icon, Word command);
    void DragWithMouse(TEvent& event, bool grow);
    void DragWithKeys();
    void DragTo(TPoint origin, TPoint size);

    TRect UnzoomedBounds;
};

} // namespace tavrolin
