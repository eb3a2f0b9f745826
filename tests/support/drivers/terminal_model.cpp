/*
 * Replays terminal output into grids of cells. Receive cuts the bytes into control sequences for
 * Perform and characters for Put; Perform moves the position, changes the pen or switches modes,
 * and Put writes with that pen at that position, on the plain or the alternate screen. Both
 * screens share one pen, but each has its own position. Frame is a copy taken when the frame mode
 * ends, so a half-drawn alternate screen does not show in it.
 */
#include "support/drivers/terminal_model.h"

#include "platform/base/code_page.h"
#include "platform/base/text.h"
#include "platform/terminal/screen_writer.h"

#include <algorithm>

namespace tavrolin {
namespace {

constexpr int CursorMode = 25;
constexpr int AlternateScreenMode = 1049;
constexpr int FrameMode = 2026;

// Splits at semicolons and skips other characters; a missing number is 0. "?1049" gives {1049},
// "5;;2" gives {5, 0, 2} and an empty body {0}, so there is always a first number.
std::vector<int> Numbers(std::string_view body) {
    std::vector<int> numbers = {0};
    for (const char c : body) {
        if (c == ';') {
            numbers.push_back(0);
        } else if (IsDigit(c)) {
            numbers.back() = numbers.back() * 10 + (c - '0');
        }
    }
    return numbers;
}

// Swaps the lowest and the highest of three bits, since terminals count red as 1 and blue as 4,
// and attributes the other way round: 3 becomes 6.
int ColorOfHue(int hue) {
    return (hue & 1) << 2 | (hue & 2) | (hue & 4) >> 2;
}

int ColorOfEntry(int entry) {
    return static_cast<int>(std::ranges::find(PaletteEntries, entry) - PaletteEntries.begin());
}

void ResizeImage(TScreenImage& image, TPoint size) {
    TScreenImage resized = {size, std::vector<TCell>(size.X * size.Y)};
    for (int y = 0; y < std::min(size.Y, image.Size.Y); ++y) {
        std::copy_n(&image.At({0, y}), std::min(size.X, image.Size.X), &resized.At({0, y}));
    }
    image = std::move(resized);
}

} // namespace

void TTerminalModel::Receive(std::string_view bytes) {
    while (!bytes.empty()) {
        if (bytes.starts_with("\x1B[")) {
            std::size_t end = 2;
            // A sequence ends with its first byte from '@' up. One that is cut off makes at()
            // throw.
            while (bytes.at(end) < '@') {
                ++end;
            }
            Perform(bytes.substr(2, end - 2), bytes[end]);
            bytes.remove_prefix(end + 1);
        } else {
            const std::string_view before = bytes;
            TakeUtf8(bytes);
            Put(before.substr(0, before.size() - bytes.size()));
        }
    }
}

void TTerminalModel::Resize(TPoint size) {
    for (TScreenImage* image : {&Plain, &Alternate, &Frame}) {
        ResizeImage(*image, size);
    }
}

TAttr TTerminalModel::TPen::Attr() const {
    // With the default colours this gives 07 plain, 0F bold, 70 reverse, and 7F for bold and
    // reverse, where the ink stays the foreground. Dim overrides the ink with 8.
    const int ink = Dim ? 8 : (Reverse && !Bold ? Background : Foreground) | (Bold ? 8 : 0);
    return static_cast<TAttr>((Reverse ? Foreground : Background) << 4 | ink);
}

TScreenImage& TTerminalModel::Current() {
    return Mode(AlternateScreenMode) ? Alternate : Plain;
}

void TTerminalModel::Put(std::string_view character) {
    TScreenImage& image = Current();
    if (&image == &Plain) {
        PlainText += character;
    }
    if (character[0] == '\r' || character[0] == '\n') {
        // A line feed also returns to column 0, so lines that end in a bare one still start at the
        // left.
        Position = {0, Position.Y + (character[0] == '\n' ? 1 : 0)};
        return;
    }
    // Nothing wraps or scrolls: what falls outside is dropped, though the position moves on.
    if (Position.X < image.Size.X && Position.Y < image.Size.Y) {
        image.At(Position) = {character.size() == 1 ? character[0] : FromUtf8(character)[0],
                              Pen.Attr()};
    }
    ++Position.X;
}

void TTerminalModel::Perform(std::string_view body, char final) {
    std::vector<int> numbers = Numbers(body);
    if (body.starts_with('?') && (final == 'h' || final == 'l')) {
        SetMode(numbers[0], final == 'h');
    } else if (final == 'm' && !body.starts_with('>')) {
        SetPen(numbers);
    } else if (final == 'H') {
        numbers.resize(2);
        // Row comes before column and both count from 1: "5;10" is {9, 4}.
        Position = {std::max(numbers[1] - 1, 0), std::max(numbers[0] - 1, 0)};
    } else if (final == 'J') {
        std::ranges::fill(Current().Cells, TCell{});
    } else if (final == 'q') {
        BlockCursor = numbers[0] == 1;
    } else if (final == 't') {
        SizeRequest = {numbers.at(2), numbers.at(1)};
    }
}

void TTerminalModel::SetMode(int number, bool on) {
    // Setting a mode twice must not swap the positions twice, so only a real change counts.
    const bool changed = on ? Modes.insert(number).second : Modes.erase(number) != 0;
    if (changed && number == AlternateScreenMode) {
        std::swap(Position, PlainPosition);
    }
    if (changed && number == FrameMode && !on) {
        Frame = Alternate;
        Frame.Cursor = Mode(CursorMode) ? std::optional(Position) : std::nullopt;
        Frame.BlockCursor = BlockCursor;
    }
}

void TTerminalModel::SetPen(const std::vector<int>& codes) {
    for (std::size_t index = 0; index < codes.size(); ++index) {
        const int code = codes[index];
        if (code < 30) {
            Pen = code == 0 ? TPen{} : Pen;
            Pen.Bold |= code == 1;
            Pen.Dim |= code == 2;
            Pen.Reverse |= code == 7;
            continue;
        }
        const bool foreground = code / 10 == 3 || code / 10 == 9;
        int& color = foreground ? Pen.Foreground : Pen.Background;
        if (code % 10 == 8) {
            // Skips the 5 in "38;5;n" and reads n, the palette entry.
            index += 2;
            color = ColorOfEntry(codes.at(index));
        } else if (code % 10 == 9) {
            color = foreground ? TPen{}.Foreground : TPen{}.Background;
        } else {
            color = ColorOfHue(code % 10) | (code >= 90 ? 8 : 0);
        }
    }
}

} // namespace tavrolin
