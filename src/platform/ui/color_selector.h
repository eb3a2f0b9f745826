#pragma once

#include "platform/ui/cluster.h"

#include <functional>

namespace tavrolin {

/// Gives the colour that a selector shows and changes; it may be another one each time.
using TAttrSource = std::function<TAttr&()>;

/// The sixteen colours as two rows of patches, for one half of a colour.
class TColorSelector : public TView {
public:
    enum class THalf { Foreground, Background };

    TColorSelector(const TRect& bounds, TAttrSource attr, THalf half);

    void Draw(TCanvas& canvas) const override;
    void HandleEvent(TEvent& event) override;

private:
    TRect Patch(int color) const;
    int Chosen() const;
    void Choose(int color);

    TAttrSource Attr;
    int Shift;
};

/// The kinds of emphasis that a monochrome display has, one to a row.
class TMonoSelector : public TRadioButtons {
public:
    TMonoSelector(const TRect& bounds, TAttrSource attr);

    Word GetHelpCtx() const override { return HelpCtx; }
    void SetState(Word state, bool enable) override;

private:
    std::string Mark(int item) const override;
    void Press(int item) override;

    TAttrSource Attr;
};

} // namespace tavrolin
