#pragma once

#include <optional>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return !(width > 0 && height > 0); }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    /// The smallest rectangle around both; an empty one counts for nothing.
    Rect united(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// A rectangle of whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// The smallest one that covers `area`.
    static PixelRect around(const Rect& area);

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(int px, int py) const { return px >= x && px < right() && py >= y && py < bottom(); }
    /// An empty one is in any.
    bool contains(const PixelRect& other) const { return other.isEmpty() || intersected(other) == other; }
    PixelRect grown(int margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    /// An empty one counts for nothing.
    PixelRect united(const PixelRect& other) const;
    PixelRect intersected(const PixelRect& other) const;
    Rect toRect() const { return {x * 1.0, y * 1.0, width * 1.0, height * 1.0}; }
    bool operator==(const PixelRect&) const = default;
};

/// Rows [top, bottom) of a picture; empty when top >= bottom.
struct RowSpan {
    int top = 0;
    int bottom = 0;

    bool isEmpty() const { return top >= bottom; }
    bool operator==(const RowSpan&) const = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty. Each step applies after those before it.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Matrix& translate(double dx, double dy);
    Matrix& scale(double sx, double sy);
    /// Clockwise on the screen.
    Matrix& rotate(double radians);
    Matrix& concat(const Matrix& outer);

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped corners.
    Rect apply(const Rect& area) const;
    /// Nothing for a map that flattens the plane or is not finite.
    std::optional<Matrix> inverted() const;
    bool operator==(const Matrix&) const = default;
};

}  // namespace platform
