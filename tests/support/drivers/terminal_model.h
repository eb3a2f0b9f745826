#pragma once

#include "platform/terminal/video.h"

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tavrolin {

/// Just enough of a terminal to turn what the program sends back into cells.
class TTerminalModel {
public:
    explicit TTerminalModel(TPoint size) { Resize(size); }

    /// Acts on whole characters and sequences.
    void Receive(std::string_view bytes);

    void Resize(TPoint size);
    TPoint Size() const { return Plain.Size; }

    /// The size that the program has asked for since the last call.
    std::optional<TPoint> TakeSizeRequest() { return std::exchange(SizeRequest, std::nullopt); }

    /// The alternate screen as the latest frame left it.
    const TScreenImage& LastFrame() const { return Frame; }

    const TScreenImage& PlainScreen() const { return Plain; }

    /// The characters written to the plain screen, without the sequences between them.
    const std::string& Printed() const { return PlainText; }

    /// True while a private mode, as in "ESC [ ? 1003 h", is set.
    bool Mode(int number) const { return Modes.contains(number); }

private:
    struct TPen {
        int Foreground = 7;
        int Background = 0;
        bool Bold = false;
        bool Dim = false;
        bool Reverse = false;

        TAttr Attr() const;
    };

    TScreenImage& Current();
    void Put(std::string_view character);
    void Perform(std::string_view body, char final);
    void SetMode(int number, bool on);
    void SetPen(const std::vector<int>& codes);

    TScreenImage Plain;
    TScreenImage Alternate;
    TScreenImage Frame;
    std::string PlainText;
    TPoint Position;
    TPoint PlainPosition;
    TPen Pen;
    bool BlockCursor = false;
    std::set<int> Modes;
    std::optional<TPoint> SizeRequest;
};

} // namespace tavrolin
