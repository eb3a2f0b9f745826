#pragma once

#include <algorithm>

namespace tavrolin {

/// A position or a size in character cells: X counts columns, Y rows.
struct TPoint {
    int X = 0;
    int Y = 0;

    friend constexpr bool operator==(TPoint, TPoint) = default;
    friend constexpr TPoint operator+(TPoint a, TPoint b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr TPoint operator-(TPoint a, TPoint b) { return {a.X - b.X, a.Y - b.Y}; }
};

/// The cells from (Left, Top) up to, but not including, (Right, Bottom).
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    static constexpr TRect At(TPoint origin, TPoint size) {
        return {origin.X, origin.Y, origin.X + size.X, origin.Y + size.Y};
    }

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr TPoint Origin() const { return {Left, Top}; }
    constexpr TPoint Size() const { return {Width(), Height()}; }

    constexpr bool Contains(TPoint point) const {
        return point.X >= Left && point.X < Right && point.Y >= Top && point.Y < Bottom;
    }

    constexpr TRect Moved(TPoint by) const { return At(Origin() + by, Size()); }

    /// Larger by `by` on every side; negative values shrink it.
    constexpr TRect Grown(TPoint by) const {
        return {Left - by.X, Top - by.Y, Right + by.X, Bottom + by.Y};
    }

    constexpr TRect Intersection(const TRect& other) const {
        return {std::max(Left, other.Left), std::max(Top, other.Top), std::min(Right, other.Right),
                std::min(Bottom, other.Bottom)};
    }

    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

} // namespace tavrolin
