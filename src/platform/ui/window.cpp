#include "platform/ui/window.h"

#include "platform/base/code_page.h"
#include "platform/base/text.h"
#include "platform/ui/application.h"
#include "platform/ui/frame.h"

namespace tavrolin {
namespace {

constexpr TPoint SmallestWindow = {16, 6};

TPoint ArrowStep(KeyCode key) {
    return {(key == kbRight) - (key == kbLeft), (key == kbDown) - (key == kbUp)};
}

} // namespace

TWindow::TWindow(const TRect& bounds, std::string title)
    : TGroup(bounds), Title(std::move(title)), UnzoomedBounds(bounds) {
    Options |= ofTopSelect;
    GrowMode = gfGrowAll | gfGrowRel;
    TGroup::SetState(sfShadow, true);
}

void TWindow::Close() {
    if (Valid(cmClose)) {
        Free();
    }
}

void TWindow::Zoom() {
    const TRect full = Owner->GetExtent();
    if (GetBounds() == full) {
        DragTo(UnzoomedBounds.Origin(), UnzoomedBounds.Size());
    } else {
        UnzoomedBounds = GetBounds();
        Locate(full);
    }
}

TSizeLimits TWindow::SizeLimits() const {
    if ((Flags & (wfGrow | wfZoom)) == 0) {
        return {Size, Size};
    }
    return {SmallestWindow, Owner != nullptr ? Owner->Size : TView::SizeLimits().Max};
}

TRect TWindow::CloseIcon() const {
    return (Flags & wfClose) != 0 ? TRect{2, 0, 5, 1} : TRect{};
}

TRect TWindow::ZoomIcon() const {
    return (Flags & wfZoom) != 0 ? TRect{Size.X - 5, 0, Size.X - 2, 1} : TRect{};
}

TRect TWindow::GrowCorner() const {
    return (Flags & wfGrow) != 0 ? TRect{Size.X - 2, Size.Y - 1, Size.X, Size.Y} : TRect{};
}

void TWindow::Draw(TCanvas& canvas) const {
    const bool dragging = GetState(sfDragging);
    const bool active = GetState(sfActive) && !dragging;
    const TAttr attr = GetColor(dragging ? clFrameIcons : active ? clFrameActive : clFramePassive);

    std::vector<TRect> panes;
    for (const TView* view : Subviews()) {
        if ((view->Options & ofFramed) != 0 && view->GetState(sfVisible)) {
            panes.push_back(view->GetBounds());
        }
    }
    DrawFrame(canvas, GetExtent(), active, attr, panes);

    if (!Title.empty()) {
        const int iconRoom = (Flags & (wfClose | wfZoom)) != 0 ? 12 : 4;
        const std::string title = " " + Copy(Title, 0, Size.X - iconRoom) + " ";
        canvas.WriteStr({(Size.X - Length(title)) / 2, 0}, title, attr);
    }
    if (active) {
        DrawIcons(canvas, {attr, GetColor(clFrameIcons)});
    }
    TGroup::Draw(canvas);
}

void TWindow::DrawIcons(TCanvas& canvas, TColorPair colors) const {
    const bool zoomed = Owner != nullptr && GetBounds() == Owner->GetExtent();
    canvas.Part(CloseIcon()).MoveCStr({}, "[~■~]"_cp, colors);
    canvas.Part(ZoomIcon()).MoveCStr({}, zoomed ? "[~↕~]"_cp : "[~↑~]"_cp, colors);
    canvas.Part(GrowCorner()).MoveCStr({}, "~─┘~"_cp, colors);
}

void TWindow::SetState(Word state, bool enable) {
    TGroup::SetState(state, enable);
    if (state == sfSelected) {
        SetState(sfActive, enable);
    }
}

void TWindow::HandleEvent(TEvent& event) {
    TGroup::HandleEvent(event);
    if (event.What == evMouseDown) {
        HandleFrameClick(event);
    } else if (event.IsKey(kbTab) || event.IsKey(kbShiftTab)) {
        FocusNext(event.Key == kbTab);
        ClearEvent(event);
    } else if (event.What == evCommand && HandleCommand(event.Command)) {
        ClearEvent(event);
    }
}

bool TWindow::HandleCommand(Word command) {
    if (command == cmClose && (Flags & wfClose) != 0) {
        if (GetState(sfModal)) {
            PostEvent(*this, evCommand, cmCancel);
        } else {
            Close();
        }
    } else if (command == cmZoom && (Flags & wfZoom) != 0) {
        Zoom();
    } else if (command == cmResize && (Flags & (wfMove | wfGrow)) != 0) {
        DragWithKeys();
    } else {
        return false;
    }
    return true;
}

void TWindow::HandleFrameClick(TEvent& event) {
    const TPoint mouse = MakeLocal(event.Where);
    const bool onTitle = TRect{0, 0, Size.X, 1}.Contains(mouse);
    if (!GetState(sfActive)) {
        return;
    }
    if (CloseIcon().Contains(mouse)) {
        PressIcon(event, CloseIcon(), cmClose);
    } else if (ZoomIcon().Contains(mouse)) {
        PressIcon(event, ZoomIcon(), cmZoom);
    } else if (onTitle && event.Double && (Flags & wfZoom) != 0) {
        Zoom();
    } else if (onTitle && (Flags & wfMove) != 0) {
        DragWithMouse(event, false);
    } else if (GrowCorner().Contains(mouse)) {
        DragWithMouse(event, true);
    } else {
        return;
    }
    ClearEvent(event);
}

void TWindow::PressIcon(TEvent& event, const TRect& icon, Word command) {
    while (MouseEvent(event)) {
    }
    if (icon.Contains(MakeLocal(event.Where))) {
        PostEvent(*this, evCommand, command);
    }
}

void TWindow::DragWithMouse(TEvent& event, bool grow) {
    const TPoint grip = (grow ? Size : Origin) - event.Where;
    SetState(sfDragging, true);
    for (bool held = true; held;) {
        held = MouseEvent(event);
        DragTo(grow ? Origin : grip + event.Where, grow ? grip + event.Where : Size);
    }
    SetState(sfDragging, false);
}

void TWindow::DragWithKeys() {
    const TRect before = GetBounds();
    SetState(sfDragging, true);
    while (true) {
        TEvent event = Application->Events.WaitForInput();
        Application->GetEvent(event);
        if (event.IsKey(kbEnter)) {
            break;
        }
        if (event.IsKey(kbEsc) || event.IsCommand(cmCancel)) {
            DragTo(before.Origin(), before.Size());
            break;
        }
        const TPoint step = event.What == evKeyDown ? ArrowStep(event.Key) : TPoint{};
        if ((GetShiftState() & kbShift) == 0) {
            DragTo((Flags & wfMove) != 0 ? Origin + step : Origin, Size);
        } else if ((Flags & wfGrow) != 0) {
            DragTo(Origin, Size + step);
        }
    }
    SetState(sfDragging, false);
}

void TWindow::DragTo(TPoint origin, TPoint size) {
    // Some of the title stays on the desktop, to drag the window back by.
    origin.X = std::max(std::min(origin.X, Owner->Size.X - 1), 1 - Size.X);
    origin.Y = std::max(std::min(origin.Y, Owner->Size.Y - 1), 0);
    if (origin != Origin || size != Size) {
        Locate(TRect::At(origin, size));
    }
}

} // namespace tavrolin
