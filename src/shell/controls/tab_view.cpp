#include "shell/controls/tab_view.h"

#include "platform/base/code_page.h"
#include "platform/base/text.h"
#include "platform/ui/group.h"

namespace tavrolin {
namespace {

constexpr TPoint PageOrigin = {2, 3};
constexpr char Rule = Glyph(U'─');

/// A row of a frame, `width` wide with its two ends.
std::string Row(const std::string& left, char fill, const std::string& right, int width) {
    return PadRight(left, fill, std::max(width - Length(right), 0)) + right;
}

} // namespace

TTabView::TTabView(const TRect& bounds, std::vector<std::string> titles, int tabWidth, int indent,
                   int gap)
    : TView(bounds), Titles(std::move(titles)), TabWidth(tabWidth), TabIndent(indent), TabGap(gap) {
    GrowMode = gfGrowHiX | gfGrowHiY;
    Options |= ofPostProcess;
}

void TTabView::AddToPage(int page, std::unique_ptr<TView> view) {
    if (page >= PageCount()) {
        return;
    }
    view->Show(page == CurrentPage);
    view->MoveTo(view->Origin + Origin + PageOrigin);
    PageViews.push_back({&Owner->Insert(std::move(view)), page});
}

TRect TTabView::TabBounds(int page) const {
    const int left = PageOrigin.X + TabIndent + page * (TabWidth + TabGap);
    return {left, 0, left + TabWidth, PageOrigin.Y};
}

void TTabView::Draw(TCanvas& canvas) const {
    const TAttr color = GetColor(clFrameActive);
    canvas.Fill(GetExtent(), ' ', color);
    canvas.WriteStr({0, 1}, Row("┌"_cp, Rule, "┐ "_cp, Size.X), color);
    canvas.WriteStr({0, 2}, Row("│┌"_cp, Rule, "┴┐"_cp, Size.X), color);
    for (int y = PageOrigin.Y; y < Size.Y - 2; ++y) {
        canvas.WriteStr({0, y}, Row("││"_cp, ' ', "│"_cp, Size.X), color);
    }
    canvas.WriteStr({0, Size.Y - 2}, Row("└┤"_cp, ' ', "│"_cp, Size.X), color);
    canvas.WriteStr({0, Size.Y - 1}, Row(" └"_cp, Rule, "┘"_cp, Size.X), color);
    for (int page = 0; page < PageCount(); ++page) {
        DrawTab(canvas, page);
    }
}

void TTabView::DrawTab(TCanvas& canvas, int page) const {
    const TAttr color = GetColor(clFrameActive);
    const int left = TabBounds(page).Left;
    canvas.WriteStr({left, 0}, Row("┌"_cp, Rule, "┐"_cp, TabWidth), color);
    canvas.WriteStr({left, 1}, Row("│"_cp, ' ', "│"_cp, TabWidth), color);
    if (page == CurrentPage) {
        canvas.WriteStr({left, 2}, Row("┘"_cp, ' ', "└"_cp, TabWidth), color);
    }
    const std::string title =
        CStrLen(Titles[page]) <= TabWidth ? Titles[page] : Copy("TOO BIG", 0, TabWidth);
    canvas.MoveCStr({left + (TabWidth - CStrLen(title)) / 2, 1}, title,
                    GetColors(page == CurrentPage ? clLabelSelected : clLabel, clLabelShortcut));
}

void TTabView::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    const bool clicked = event.What == evMouseDown;
    for (int page = 0; page < PageCount(); ++page) {
        if (clicked ? TabBounds(page).Contains(MakeLocal(event.Where))
                    : IsHotKey(event, Titles[page])) {
            SelectPage(page);
            ClearEvent(event);
            return;
        }
    }
    if (clicked) {
        SelectPage(CurrentPage);
        ClearEvent(event);
    }
}

void TTabView::SetState(Word state, bool enable) {
    TView::SetState(state, enable);
    if (state == sfVisible) {
        ShowPage(CurrentPage);
    } else if (state == sfDisabled) {
        for (const TPageViewRec& entry : PageViews) {
            entry.View->SetState(sfDisabled, enable);
        }
    }
}

void TTabView::SelectPage(int page) {
    if (!Owner->Valid(cmReleasedFocus)) {
        return;
    }
    ShowPage(page);
    for (const TPageViewRec& entry : PageViews) {
        if (entry.Page == page && entry.View->CanSelect()) {
            entry.View->Select();
            return;
        }
    }
}

void TTabView::ShowPage(int page) {
    CurrentPage = page;
    for (const TPageViewRec& entry : PageViews) {
        entry.View->Show(entry.Page == page && GetState(sfVisible));
    }
    DrawView();
}

} // namespace tavrolin
