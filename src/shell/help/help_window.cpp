/*
 * Shows help topics in a modal window with a scrolling viewer inside. The viewer owns the help
 * file and the current topic, and turns keys, clicks and commands into a new selection or a switch
 * of topic. A switch replaces the topic, selects its first reference, returns to the top and lays
 * the text out again. Drawing and mouse hits use the same reference areas, shifted by the scroll
 * position.
 */
#include "shell/help/help_window.h"

#include "platform/ui/scroller.h"
#include "shell/controls/commands.h"
#include "shell/controls/help_contexts.h"

#include <utility>

namespace tavrolin {
namespace {

constexpr int WidestLine = 78;

class THelpViewer : public TScroller {
public:
    THelpViewer(const TRect& bounds, TScrollBar& horizontal, TScrollBar& vertical, THelpFile file,
                Word context)
        : TScroller(bounds, horizontal, vertical),
          File(std::move(file)),
          Topic(File.GetTopic(context)),
          CurrentContext(context) {
        GrowMode = gfGrowHiX | gfGrowHiY;
        LayOut();
    }

    void ChangeBounds(const TRect& bounds) override {
        TScroller::ChangeBounds(bounds);
        // The topic is wrapped to the view's width, so a new size changes its number of lines and
        // with it the scroll limit.
        LayOut();
    }

    void Draw(TCanvas& canvas) const override;
    TPalette GetPalette() const override { return PaletteRun<6, 3>; }
    void HandleEvent(TEvent& event) override;

private:
    enum : Byte { TextColor = 1, ReferenceColor, SelectedColor };

    TRect ReferenceArea(int index) const {
        return Topic.CrossRefArea(index).Moved(TPoint{} - Delta());
    }
    void LayOut();
    void SwitchToTopic(Word context);
    void MakeSelectVisible();
    bool HandleKey(KeyCode key);
    bool HandleClick(const TEvent& event);

    // Must stay declared before Topic, whose initializer reads from it; members are initialized in
    // this order.
    THelpFile File;
    THelpTopic Topic;
    Word CurrentContext;
    std::optional<Word> PreviousContext;
    int Selected = 0;
};

void THelpViewer::LayOut() {
    Topic.SetWidth(Size.X);
    SetLimit({WidestLine, Topic.NumLines()});
}

void THelpViewer::SwitchToTopic(Word context) {
    // Only one step back is kept. Going back stores the topic just left, so repeating the command
    // alternates between two topics.
    PreviousContext = std::exchange(CurrentContext, context);
    Topic = File.GetTopic(context);
    Selected = 0;
    ScrollTo({0, 0});
    LayOut();
}

void THelpViewer::MakeSelectVisible() {
    const TRect area = ReferenceArea(Selected);
    // Scrolls past the right edge by one extra column: in a view 56 wide, a reference that ends at
    // 60 gives 60 - 56 + 1 = 5. One that is already in view gives 0.
    const int sideways = area.Left < 0         ? area.Left
                         : area.Right > Size.X ? area.Right - Size.X + 1
                                               : 0;
    const int down = area.Top < 0 ? area.Top : std::max(area.Bottom - Size.Y, 0);
    ScrollTo(Delta() + TPoint{sideways, down});
}

void THelpViewer::Draw(TCanvas& canvas) const {
    TView::Draw(canvas);
    for (int row = 0; row < Size.Y; ++row) {
        canvas.WriteStr({-Delta().X, row}, Topic.GetLine(Delta().Y + row), GetColor(TextColor));
    }
    // Recolours cells that the loop above has written, so it has to come second.
    for (int index = 0; index < Topic.GetNumCrossRefs(); ++index) {
        canvas.Recolor(ReferenceArea(index),
                       GetColor(index == Selected ? SelectedColor : ReferenceColor));
    }
}

void THelpViewer::HandleEvent(TEvent& event) {
    TScroller::HandleEvent(event);
    if ((event.What == evKeyDown && HandleKey(event.Key)) ||
        (event.What == evMouseDown && HandleClick(event))) {
        ClearEvent(event);
    } else if (event.IsCommand(cmHelpPrevTopic) && PreviousContext) {
        SwitchToTopic(*PreviousContext);
    } else if (event.IsCommand(cmHelpContentsTopic)) {
        SwitchToTopic(ContentsTopic);
    }
}

bool THelpViewer::HandleKey(KeyCode key) {
    const int count = Topic.GetNumCrossRefs();
    // Without references the keys are left unhandled; this also keeps the remainder below from
    // dividing by zero.
    if (count == 0) {
        return false;
    }
    if (key == kbTab || key == kbShiftTab) {
        // Wraps at both ends. With 3 references, Shift+Tab from the first gives (0 + 2) % 3 = 2,
        // the last; adding count - 1 avoids a negative remainder.
        Selected = (Selected + (key == kbTab ? 1 : count - 1)) % count;
        MakeSelectVisible();
    } else if (key == kbEnter) {
        SwitchToTopic(Topic.CrossRefTarget(Selected));
    } else {
        return false;
    }
    return true;
}

bool THelpViewer::HandleClick(const TEvent& event) {
    for (int index = 0; index < Topic.GetNumCrossRefs(); ++index) {
        if (ReferenceArea(index).Contains(MakeLocal(event.Where))) {
            Selected = index;
            // A single click just selects the reference; a double click follows it.
            if (event.Double) {
                SwitchToTopic(Topic.CrossRefTarget(index));
            }
            return true;
        }
    }
    return false;
}

} // namespace

THelpWindow::THelpWindow(THelpFile file, Word context) : TWindow({0, 0, 60, 18}, "Help") {
    Options |= ofCentered;
    HelpCtx = hcHelpWindow;
    auto& horizontal = Add<TScrollBar>({2, 17, 58, 18}).WithOptions(ofPostProcess);
    auto& vertical = Add<TScrollBar>({59, 1, 60, 17}).WithOptions(ofPostProcess);
    Add<THelpViewer>({2, 1, 58, 17}, horizontal, vertical, std::move(file), context);
}

void THelpWindow::HandleEvent(TEvent& event) {
    if (event.IsKey(kbEsc) || event.IsCommand(cmClose)) {
        EndModal(cmClose);
        // Cleared before the base class sees it, so that TWindow does not act on the same close
        // request.
        ClearEvent(event);
    }
    TWindow::HandleEvent(event);
}

} // namespace tavrolin
