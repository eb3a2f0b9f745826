#pragma once

#include "platform/base/text.h"
#include "platform/ui/view.h"

#include <functional>
#include <string>
#include <vector>

namespace tavrolin {

/// Text that is wrapped at blanks to the view's width. "\r" begins a new paragraph, and a paragraph
/// that begins with "\3" is centred.
class TStaticText : public TView {
public:
    TStaticText(const TRect& bounds, std::string text) : TView(bounds), Text(std::move(text)) {}

    virtual std::string GetText() const { return Text; }
    void Draw(TCanvas& canvas) const override;

protected:
    std::string Text;
};

/// A static text made by FormatStr, from parameters that are asked for whenever it is drawn.
class TParamText : public TStaticText {
public:
    using TParams = std::vector<TFormatParam>;

    TParamText(const TRect& bounds, std::string format, std::function<TParams()> params)
        : TStaticText(bounds, std::move(format)), Params(std::move(params)) {}

    std::string GetText() const override { return FormatStr(Text, Params()); }

private:
    std::function<TParams()> Params;
};

/// The caption of a control: lit while the control has the focus, and gives it the focus when
/// clicked or when its hot key is pressed.
class TLabel : public TStaticText {
public:
    TLabel(const TRect& bounds, std::string text);
    TLabel(const TRect& bounds, std::string text, TView& link);

    void Draw(TCanvas& canvas) const override;
    void HandleEvent(TEvent& event) override;

private:
    TView* Link = nullptr;
};

} // namespace tavrolin
