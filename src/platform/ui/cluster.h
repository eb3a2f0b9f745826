#pragma once

#include "platform/ui/view.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavrolin {

/// A block of items with a box in front of each, filling its rows column by column. The selected
/// item's number is added to the help context.
class TCluster : public TView {
public:
    std::uint32_t GetData() const { return Value; }
    virtual void SetData(std::uint32_t value);

    void Draw(TCanvas& canvas) const override;
    Word GetHelpCtx() const override;
    void HandleEvent(TEvent& event) override;

protected:
    /// `box` is what stands before each item's text; an item's mark replaces it from column
    /// `markPosition` on.
    TCluster(const TRect& bounds, std::vector<std::string> items, std::string box,
             int markPosition);

    virtual std::string Mark(int item) const = 0;
    /// The user clicked the item, or pressed Space or its hot key.
    virtual void Press(int item) = 0;
    /// The user pressed a cursor key. The default moves the selection.
    virtual void Steer(KeyCode arrow);

    int Count() const { return static_cast<int>(Strings.size()); }

    std::uint32_t Value = 0;
    int Sel = 0;

private:
    int Rows() const { return std::max(Size.Y, 1); }
    TRect ItemArea(int item) const;
    int Column(int item) const;
    std::optional<int> FindSel(TPoint point) const;
    void TrackMouse(TEvent& event);
    bool HandleKey(const TEvent& event);

    std::vector<std::string> Strings;
    std::string Box;
    int MarkPos;
};

/// Each item is a bit of the value.
class TCheckBoxes : public TCluster {
public:
    TCheckBoxes(const TRect& bounds, std::vector<std::string> items);

protected:
    std::string Mark(int item) const override;
    void Press(int item) override;
};

/// The value is the number of the chosen item.
class TRadioButtons : public TCluster {
public:
    TRadioButtons(const TRect& bounds, std::vector<std::string> items);

    void SetData(std::uint32_t value) override;

protected:
    std::string Mark(int item) const override;
    void Press(int item) override;
    void Steer(KeyCode arrow) override;
};

} // namespace tavrolin
