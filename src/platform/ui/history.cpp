/*
 * Keeps one list of entered texts, shared by all the arrows, and offers it in a modal window over
 * the input line. THistory::Valid puts the line's text into the list, and Offer writes a chosen
 * one back through SetData.
 */
#include "platform/ui/history.h"

#include "platform/base/code_page.h"
#include "platform/ui/list_viewer.h"
#include "platform/ui/window.h"

namespace tavrolin {
namespace {

constexpr std::size_t LongestHistory = 30;
constexpr int WindowHeight = 9;

/// The latest first.
std::vector<std::string> History;

void Remember(const std::string& text) {
    if (!text.empty()) {
        // Erasing first moves a repeated text to the front instead of listing it twice. Beyond the
        // limit the oldest texts drop off the end.
        std::erase(History, text);
        History.insert(History.begin(), text);
        History.resize(std::min(History.size(), LongestHistory));
    }
}

class THistoryList : public TListBox {
public:
    using TListBox::TListBox;

    TPalette GetPalette() const override { return PaletteOf<6, 6, 7, 6, 6>; }
    // Choosing an item ends the window as Enter does.
    void SelectItem(int /*item*/) override { EndModal(cmOK); }
};

class THistoryWindow : public TWindow {
public:
    THistoryWindow(const TRect& bounds, Word helpContext)
        : TWindow(bounds, ""),
          List(Add<THistoryList>(GetExtent().Grown({-1, -1}),
                                 Add<TScrollBar>({Size.X - 1, 1, Size.X, Size.Y - 1}))) {
        Flags = wfClose;
        GrowMode = 0;
        HelpCtx = helpContext;
        List.NewList(History);
    }

    TPalette GetPalette() const override {
        return PaletteOf<clInput, clInput, clInputArrows, clHistoryScrollPage, clHistoryScrollIcons,
                         clInput, clInputSelected>;
    }

    void HandleEvent(TEvent& event) override {
        // These come before the base class, so the list never sees Enter. A press outside the
        // window cancels it.
        if (event.IsKey(kbEnter)) {
            EndModal(cmOK);
        } else if (event.IsKey(kbEsc) || event.IsCommand(cmClose) ||
                   (event.What == evMouseDown && !MouseInView(event.Where))) {
            EndModal(cmCancel);
        } else {
            TWindow::HandleEvent(event);
        }
    }

    THistoryList& List;
};

} // namespace

THistory::THistory(const TRect& bounds, TInputLine& link) : TView(bounds), Link(link) {
    // Down arrives here only in the last round, after the focused line has had its chance at it.
    Options |= ofPostProcess;
}

void THistory::Draw(TCanvas& canvas) const {
    canvas.MoveCStr({}, "▐~↓~▌"_cp, GetColors(clHistorySides, clHistoryArrow));
}

void THistory::HandleEvent(TEvent& event) {
    if (event.What == evMouseDown || (event.IsKey(kbDown) && Link.GetState(sfFocused))) {
        ClearEvent(event);
        // The list stays shut if the focus cannot be brought to the line.
        if (Link.Focus()) {
            Offer();
        }
    }
}

void THistory::Offer() {
    // One cell up and left and two wider, so the inside lines up with the text: a line at {10, 5},
    // 20 wide, gets a window at {9, 4}, 22 wide.
    const TPoint corner = Link.Origin - TPoint{1, 1};
    THistoryWindow window(TRect::At(corner, {Link.Size.X + 2, WindowHeight}), Owner->HelpCtx);
    // With no history there is no item to fetch, even when Enter ends the window.
    if (Owner->ExecView(window) == cmOK && window.List.Range > 0) {
        Link.SetData(window.List.GetText(window.List.Focused));
    }
}

bool THistory::Valid(Word command) {
    if (command != cmCancel) {
        Remember(Link.GetData());
    }
    return true;
}

} // namespace tavrolin
