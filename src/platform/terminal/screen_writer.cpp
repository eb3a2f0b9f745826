/*
 * Works out the escape sequences and characters that turn what the terminal shows into a wanted
 * image. Frame passes each row to WriteRow, which sends differing cells through WriteCell, and
 * settles the cursor last. MoveTo and SetAttr add a motion or colour only when Position or Attr
 * differs, so both must keep step with what is appended to Output. Shown is updated while the
 * bytes are made, so a returned frame has to reach the terminal or the next comparison starts from
 * a wrong picture.
 */
#include "platform/terminal/screen_writer.h"

#include "platform/base/code_page.h"

#include <cstring>
#include <utility>

namespace tavrolin {
namespace {

// Between these a terminal shows nothing new, so a frame never tears.
constexpr const char* BeginFrame = "\x1B[?2026h";
constexpr const char* EndFrame = "\x1B[?2026l";

constexpr const char* ClearAll = "\x1B[0m\x1B[2J";
constexpr const char* ShowCursor = "\x1B[?25h";
constexpr const char* HideCursor = "\x1B[?25l";
constexpr const char* BlockShape = "\x1B[1 q";
constexpr const char* UnderlineShape = "\x1B[3 q";

// Flips the hue bits of both halves and leaves the bright bits alone: 0x1F becomes 0x68.
constexpr TAttr PointerMask = 0x77;
constexpr int HueBits = 0x07;
constexpr int BrightBit = 0x08;

/// The PC counts blue, green, red; terminals count red, green, blue.
constexpr std::array<int, 8> TerminalHues = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr int ForegroundCodes = 30;
constexpr int BackgroundCodes = 40;

int Foreground(TAttr attr) {
    return attr & 0x0F;
}

int Background(TAttr attr) {
    return attr >> 4;
}

// For foreground colour 12, Palette gives "38;5;203"; otherwise bright adds 60 and hue 4 maps to
// 1, giving "91".
std::string ColorCode(int codes, int color, TColorDepth colors) {
    if (colors == TColorDepth::Palette) {
        constexpr int fromPalette = 8;
        return std::to_string(codes + fromPalette) + ";5;" + std::to_string(PaletteEntries[color]);
    }
    const int brightness = (color & BrightBit) != 0 ? 60 : 0;
    return std::to_string(codes + brightness + TerminalHues[color & HueBits]);
}

// Any background hue becomes reverse video, and black on black becomes dim. Each code begins with
// 0 because bold, dim and reverse would otherwise add up from cell to cell.
const char* MonochromeCode(TAttr attr) {
    const bool black = (Foreground(attr) & HueBits) == 0;
    const bool bright = !black && (Foreground(attr) & BrightBit) != 0;
    if ((Background(attr) & HueBits) != 0) {
        return bright ? "0;1;7" : "0;7";
    }
    return black ? "0;2" : bright ? "0;1" : "0";
}

std::optional<TPoint> VisibleCursor(const TScreenImage& image) {
    const bool visible = image.Cursor && TRect::At({}, image.Size).Contains(*image.Cursor);
    return visible ? image.Cursor : std::nullopt;
}

// Terminals count from 1 and name the row first, so {4, 2} gives "3;5H".
std::string CursorMotion(TPoint to) {
    return "\x1B[" + std::to_string(to.Y + 1) + ';' + std::to_string(to.X + 1) + 'H';
}

} // namespace

std::string TScreenWriter::Frame(const TScreenImage& image, std::optional<TPoint> pointer) {
    Output.clear();
    const bool whole = Shown.Size != image.Size;
    if (whole) {
        // The cells are copied for their number only, since a whole frame overwrites each one.
        // Cursor is left empty, which agrees with the HideCursor sent below.
        Shown = {.Size = image.Size, .Cells = image.Cells};
        Position.reset();
        Attr.reset();
        Output.append(HideCursor).append(ClearAll);
    }
    for (int y = 0; y < image.Size.Y; ++y) {
        WriteRow(image, y, pointer, whole);
    }
    WriteCursor(image);
    return Output.empty() ? Output : BeginFrame + Output + EndFrame;
}

void TScreenWriter::WriteRow(const TScreenImage& image, int y, std::optional<TPoint> pointer,
                             bool whole) {
    const TCell* wanted = &image.At({0, y});
    const TCell* shown = &Shown.At({0, y});
    const int pointerX = pointer && pointer->Y == y ? pointer->X : -1;
    // The pointer's row cannot be skipped, as its inverted cell is not in the image. Once the
    // pointer leaves, Shown still holds the inverted cell, so the comparison finds it and redraws
    // it.
    if (!whole && pointerX < 0 && std::memcmp(wanted, shown, image.Size.X * sizeof(TCell)) == 0) {
        return;
    }
    for (int x = 0; x < image.Size.X; ++x) {
        TCell cell = wanted[x];
        if (x == pointerX) {
            cell.Attr ^= PointerMask;
        }
        if (whole || cell != shown[x]) {
            WriteCell({x, y}, cell);
        }
    }
}

void TScreenWriter::WriteCell(TPoint where, TCell cell) {
    // Where frames are not held back, the cursor would be seen running over the screen.
    if (std::exchange(Shown.Cursor, std::nullopt)) {
        Output += HideCursor;
    }
    MoveTo(where);
    SetAttr(cell.Attr);
    AppendGlyph(Output, cell.Char);
    Shown.At(where) = cell;
    // The terminal moves on by one column itself, so a run of neighbouring cells needs one motion
    // only.
    ++Position->X;
}

void TScreenWriter::WriteCursor(const TScreenImage& image) {
    const auto cursor = VisibleCursor(image);
    if (cursor) {
        MoveTo(*cursor);
        // A cursor that is already visible in the right shape only needs the motion.
        if (!Shown.Cursor || Shown.BlockCursor != image.BlockCursor) {
            Output.append(image.BlockCursor ? BlockShape : UnderlineShape).append(ShowCursor);
        }
    } else if (Shown.Cursor) {
        Output += HideCursor;
    }
    Shown.Cursor = cursor;
    Shown.BlockCursor = image.BlockCursor;
}

void TScreenWriter::MoveTo(TPoint where) {
    if (Position != where) {
        Output += CursorMotion(where);
        Position = where;
    }
}

void TScreenWriter::SetAttr(TAttr attr) {
    if (Attr == attr) {
        return;
    }
    Output += "\x1B[";
    if (Colors == TColorDepth::None) {
        Output += MonochromeCode(attr);
    } else {
        // Only the half that changed is sent: from 0x07 to 0x17 in Palette that is "48;5;19". The
        // early return ensures that at least one half differs, as an empty list would reset all
        // attributes.
        const bool foreground = !Attr || Foreground(*Attr) != Foreground(attr);
        if (foreground) {
            Output += ColorCode(ForegroundCodes, Foreground(attr), Colors);
        }
        if (!Attr || Background(*Attr) != Background(attr)) {
            Output += foreground ? ";" : "";
            Output += ColorCode(BackgroundCodes, Background(attr), Colors);
        }
    }
    Output += 'm';
    Attr = attr;
}

} // namespace tavrolin
