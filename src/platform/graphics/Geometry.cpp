/*
 * Works out boxes and affine maps for placing pictures on the pixel grid. The steps of a `Matrix`
 * change it in place and return it, so calls chain in the order in which they apply. Mapping a box
 * gives an upright box again, which `PixelRect::around` can widen to whole pixels for joining and
 * cutting.
 */
#include "platform/graphics/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Numbers.h"

namespace platform {

namespace {

/// Far outside any picture, yet near enough for a width between two such edges to fit an `int`.
constexpr int FARTHEST_EDGE = 1 << 29;

int toEdge(double coordinate) {
    return std::clamp(toInt(coordinate), -FARTHEST_EDGE, FARTHEST_EDGE);
}

template <class Box>
Box boxAround(const Box& a, const Box& b) {
    // An empty box still has a position, which must not stretch the result: {0, 0, 0, 0} joined
    // with {10, 10, 5, 5} stays {10, 10, 5, 5}.
    if (b.isEmpty()) return a;
    if (a.isEmpty()) return b;
    const auto left = std::min(a.x, b.x);
    const auto top = std::min(a.y, b.y);
    return {left, top, std::max(a.right(), b.right()) - left, std::max(a.bottom(), b.bottom()) - top};
}

}  // namespace

Rect Rect::united(const Rect& other) const {
    return boxAround(*this, other);
}

PixelRect PixelRect::united(const PixelRect& other) const {
    return boxAround(*this, other);
}

PixelRect PixelRect::around(const Rect& area) {
    const int left = toEdge(std::floor(area.x));
    const int top = toEdge(std::floor(area.y));
    if (area.isEmpty()) return {left, top, 0, 0};
    // The size comes from the rounded edges, not from the rounded width: x 1.2 and width 2 reach
    // from 1 to 4, so 3 pixels.
    return {left, top, toEdge(std::ceil(area.right())) - left, toEdge(std::ceil(area.bottom())) - top};
}

PixelRect PixelRect::intersected(const PixelRect& other) const {
    using Wide = std::int64_t;
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    // The far edges are added up in 64 bits, as x + width may not fit an `int`. The result is no
    // wider than either box, so it fits again. Boxes that only touch give 0 here and count as
    // apart.
    const Wide across = std::min(Wide{x} + width, Wide{other.x} + other.width) - left;
    const Wide down = std::min(Wide{y} + height, Wide{other.y} + other.height) - top;
    if (across <= 0 || down <= 0) return {};
    return {left, top, static_cast<int>(across), static_cast<int>(down)};
}

Matrix& Matrix::translate(double dx, double dy) {
    tx += dx;
    ty += dy;
    return *this;
}

Matrix& Matrix::scale(double sx, double sy) {
    // The shift is scaled as well, because scaling comes after it: a shift of 10 scaled by 2
    // becomes 20.
    return *this = {a * sx, b * sy, c * sx, d * sy, tx * sx, ty * sy};
}

Matrix& Matrix::rotate(double radians) {
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return concat({cos, sin, -sin, cos, 0, 0});
}

Matrix& Matrix::concat(const Matrix& outer) {
    // Everything is read from the old values before the assignment, so `outer` may be this very
    // matrix.
    const Point origin = outer.apply(Point{tx, ty});
    return *this = {a * outer.a + b * outer.c,
                    a * outer.b + b * outer.d,
                    c * outer.a + d * outer.c,
                    c * outer.b + d * outer.d,
                    origin.x,
                    origin.y};
}

Rect Matrix::apply(const Rect& area) const {
    const Point corner = apply(Point{area.x, area.y});
    const Point across{a * area.width, b * area.width};
    const Point down{c * area.height, d * area.height};
    // A side that points left or up moves the box's corner by its negative part. With a = −1 and
    // tx = 10, a box from x 0 with width 4 has its corner at 10 and its side at −4, which gives x
    // 6 and width 4.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

std::optional<Matrix> Matrix::inverted() const {
    const double det = a * d - b * c;
    // Turns down zero, infinite and NaN determinants, and also those so small that dividing by
    // them loses precision.
    if (!std::isnormal(det)) return std::nullopt;
    const Matrix inverse{
        d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    // One infinite or NaN term makes the whole sum so, which tests all six at once.
    if (!std::isfinite(inverse.a + inverse.b + inverse.c + inverse.d + inverse.tx + inverse.ty))
        return std::nullopt;
    return inverse;
}

}  // namespace platform
