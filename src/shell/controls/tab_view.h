#pragma once

#include "platform/ui/view.h"

#include <memory>
#include <string>
#include <vector>

namespace tavrolin {

/// Pages under a row of tabs, turned by a click on a tab or by the hot key of its title. The views
/// of the pages belong to the dialog; this view only shows and hides them.
class TTabView : public TView {
public:
    /// The tabs are `tabWidth` wide with their frames, `gap` apart, and begin `indent` further in.
    TTabView(const TRect& bounds, std::vector<std::string> titles, int tabWidth, int indent,
             int gap);

    /// Inserts a view, whose bounds count from the corner of the page, into the tab view's owner.
    /// A view for a page that does not exist is destroyed.
    void AddToPage(int page, std::unique_ptr<TView> view);

    void Draw(TCanvas& canvas) const override;
    void HandleEvent(TEvent& event) override;
    void SetState(Word state, bool enable) override;

private:
    struct TPageViewRec {
        TView* View;
        int Page;
    };

    int PageCount() const { return static_cast<int>(Titles.size()); }
    TRect TabBounds(int page) const;
    void DrawTab(TCanvas& canvas, int page) const;
    void SelectPage(int page);
    void ShowPage(int page);

    std::vector<std::string> Titles;
    std::vector<TPageViewRec> PageViews;
    int TabWidth;
    int TabIndent;
    int TabGap;
    int CurrentPage = 0;
};

} // namespace tavrolin
