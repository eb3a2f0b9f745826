#pragma once

#include "platform/ui/menu.h"

#include <memory>
#include <optional>

namespace tavrolin {

/// A menu on the screen, with the box of its open submenu hanging from it. Menu views belong to
/// the application itself, so their bounds are screen positions.
class TMenuView : public TView {
public:
    TMenu Menu;

    /// Lets the user pick from this menu and its submenus, beginning with `first`. Gives the chosen
    /// command, or cmNone.
    Word Execute(TEvent first = {});

    Word GetHelpCtx() const override;

protected:
    TMenuView(const TRect& bounds, TMenu menu) : TView(bounds), Menu(std::move(menu)) {}

    virtual TRect ItemRect(int index) const = 0;
    int Count() const { return static_cast<int>(Menu.size()); }
    void DrawItem(TCanvas& canvas, int index) const;
    std::optional<int> FindHotKey(char letter) const;
    const TMenuItem* FindShortcut(KeyCode key) const;

    /// A bar runs across and opens its submenus below; a box runs down and opens them inside.
    bool Horizontal = false;

private:
    /// Nothing while the menu stays open.
    using TOutcome = std::optional<Word>;

    TOutcome HandleKey(KeyCode key);
    TOutcome HandleMouse(const TEvent& event);
    TOutcome Choose(int index);
    void Highlight(std::optional<int> index);
    void Step(int direction);
    void OpenSubMenu();
    TMenuView& Deepest();
    TMenuView* ViewAt(TPoint onScreen);
    std::optional<int> ItemAt(TPoint onScreen) const;

    std::optional<int> Highlighted;
    std::unique_ptr<TMenuView> Open;
    TMenuView* Parent = nullptr;
};

/// The menu across the top line. It opens on a click, on cmMenu and on Alt with a menu's letter,
/// and gives the commands of its items' keys; but only when the focused window had no use for the
/// key.
class TMenuBar : public TMenuView {
public:
    TMenuBar(const TRect& bounds, TMenu menu);

    void Draw(TCanvas& canvas) const override;
    void HandleEvent(TEvent& event) override;

protected:
    TRect ItemRect(int index) const override;
};

/// A framed menu, as large as its items need, at `origin` or as near to it as the screen allows.
class TMenuBox : public TMenuView {
public:
    TMenuBox(TPoint origin, TMenu menu);

    static TPoint SizeFor(const TMenu& menu);

    void Draw(TCanvas& canvas) const override;

protected:
    TRect ItemRect(int index) const override;
};

} // namespace tavrolin
