#pragma once

#include "platform/ui/view.h"

#include <string>
#include <vector>

namespace tavrolin {

/// A key of the status line. Without a text it is hidden; without a key it is only for clicking.
struct TStatusItem {
    std::string Text;
    KeyCode Key = kbNoKey;
    Word Command = cmNone;
};

/// The items for the help contexts from First to Last.
struct TStatusDef {
    Word First;
    Word Last;
    std::vector<TStatusItem> Items;
};

/// `items`, followed by the hidden keys for quitting, the menu and the window commands.
std::vector<TStatusItem> StdStatusKeys(std::vector<TStatusItem> items);

/// The bottom line: the keys of the first definition that holds the present help context, and that
/// context's hint.
class TStatusLine : public TView {
public:
    TStatusLine(const TRect& bounds, std::vector<TStatusDef> definitions);

    virtual std::string Hint(Word /*context*/) const { return {}; }

    void Draw(TCanvas& canvas) const override;
    /// Turns a key, or a click, that stands for an enabled command into that command.
    void HandleEvent(TEvent& event) override;

private:
    std::span<const TStatusItem> Items() const;
    const TStatusItem* ItemAt(TPoint onScreen) const;

    std::vector<TStatusDef> Definitions;
    const TStatusItem* Pressed = nullptr;
};

} // namespace tavrolin
