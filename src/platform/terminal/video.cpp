#include "platform/terminal/video.h"

#include "platform/terminal/console.h"
#include "platform/terminal/internal.h"
#include "platform/terminal/screen_writer.h"

#include <algorithm>

namespace tavrolin {
namespace {

constexpr const char* TakeScreen = "\x1B[?1049h" // the alternate screen
                                   "\x1B[?7l"    // no wrapping, so the last cell does not scroll
                                   "\x1B[?25l";

// A signal may come in the middle of a frame, so this ends one first. The clearing is for
// terminals that have no alternate screen.
constexpr const char* LeaveScreen = "\x1B[?2026l\x1B[0m\x1B[H\x1B[J\x1B[?7h\x1B[0 q\x1B[?1049l"
                                    "\x1B[?25h";

constexpr int WideColumns = 132;
constexpr int Font8x14Rows = 28;
constexpr int Font8x8Rows = 50;

/// What a mode wants of the terminal. It takes the rest as the user has it.
struct TDemand {
    std::optional<int> Columns;
    std::optional<int> Rows;

    bool Any() const { return Columns || Rows; }
};

bool Started = false;
TDemand Demand;
TPoint UserSize; ///< the terminal's size when the program last demanded none
TColorDepth Colors = TColorDepth::Palette;
TScreenWriter Writer;

TDemand DemandOf(Word mode) {
    TDemand demand;
    if (IsWideMode(mode)) {
        demand.Columns = WideColumns;
    }
    if ((mode & smFont8x14) != 0) {
        demand.Rows = Font8x14Rows;
    } else if ((mode & smFont8x8) != 0) {
        demand.Rows = Font8x8Rows;
    }
    return demand;
}

std::string SizeRequest(TPoint size) {
    return "\x1B[8;" + std::to_string(size.Y) + ';' + std::to_string(size.X) + 't';
}

void FitScreen() {
    const TPoint given = Console().Size();
    const TPoint size = {std::min(given.X, Demand.Columns.value_or(given.X)),
                         std::min(given.Y, Demand.Rows.value_or(given.Y))};
    if (size != ScreenBuffer.Size) {
        ScreenBuffer = {.Size = size,
                        .Cells = std::vector<TCell>(std::size_t{1} * size.X * size.Y)};
    }
    Writer = TScreenWriter(Colors);
}

} // namespace

void InitVideo() {
    if (InForce(TChange::Screen)) {
        return;
    }
    if (!Started) {
        ScreenMode = Console().Type().Colors == TColorDepth::None ? smMono : smCO80;
        Started = true;
    }
    if (!Demand.Any()) {
        UserSize = Console().Size();
    }
    Change(TChange::Screen, TakeScreen, LeaveScreen);
    SetVideoMode(ScreenMode);
}

void DoneVideo() {
    Revert(TChange::Size);
    Revert(TChange::Screen);
}

void SetVideoMode(Word mode) {
    ScreenMode = mode;
    if (!InForce(TChange::Screen)) {
        return;
    }
    Demand = DemandOf(mode);
    if (Demand.Any()) {
        const TPoint size = {Demand.Columns.value_or(UserSize.X), Demand.Rows.value_or(UserSize.Y)};
        Change(TChange::Size, SizeRequest(size), SizeRequest(UserSize));
    } else {
        Revert(TChange::Size);
    }
    Colors = LowByte(mode) == smMono ? TColorDepth::None : Console().Type().Colors;
    FitScreen();
}

void PresentScreen() {
    if (!InForce(TChange::Screen)) {
        return;
    }
    if (const std::string frame = Writer.Frame(ScreenBuffer, PointerCell()); !frame.empty()) {
        Console().Write(frame);
    }
}

bool IsVga() {
    return Console().Type().Colors != TColorDepth::None;
}

void FollowTerminal() {
    if (!Demand.Any()) {
        UserSize = Console().Size();
    }
    FitScreen();
}

void ResetVideo() {
    Started = false;
    Demand = {};
    ScreenMode = smCO80;
    ScreenBuffer = {};
}

} // namespace tavrolin
