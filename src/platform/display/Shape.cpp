/*
 * Records figures as points with a style and replays them through Cairo at each paint. Every draw
 * method goes through one gate that drops empty or non-finite figures, so the later steps can rely
 * on at least one point. Bounds and painting use the same line shift, which keeps the reported box
 * in line with what is stroked.
 */
#include "platform/display/Shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/graphics/CairoCanvas.h"

namespace platform {

namespace {

/// Cairo counts in fixed point, and a figure that reaches farther than this would wrap around.
constexpr double FARTHEST_PIXEL = 1 << 22;

// The sum limits every edge at once, and a NaN or infinite box fails the comparison as well.
bool isDrawable(const Rect& box) {
    return std::abs(box.x) + std::abs(box.y) + box.width + box.height < FARTHEST_PIXEL;
}

/// How far a line moves to lie on whole pixels: half of one when it is an odd number of them thick.
double lineShift(const Shape::Style& style) {
    // A one-pixel line at x = 10 would cover 9.5 to 10.5, half of two pixels; shifted, it covers
    // 10 to 11.
    return std::fmod(style.thickness, 2) == 1 ? 0.5 : 0;
}

bool isFinite(Point point) {
    return std::isfinite(point.x + point.y);
}

}  // namespace

Rect Shape::Figure::bounds() const {
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
    const bool hasLine = alphaOf(style.line) != 0;
    // Half of the line lies outside the points. A rectangle 149 wide at x = 0 with a one-pixel
    // line gets a rim of 0.5 and a shift of 0.5, so its box runs from 0 to 150.
    const double rim = radius + (hasLine ? style.thickness / 2 : 0);
    const double shift = hasLine ? lineShift(style) : 0;
    return {left.x - rim + shift, top.y - rim + shift, right.x - left.x + 2 * rim,
            bottom.y - top.y + 2 * rim};
}

void Shape::add(Figure figure) {
    if (!figure.points.empty() && std::ranges::all_of(figure.points, isFinite))
        _figures.push_back(std::move(figure));
}

void Shape::clear() {
    _figures.clear();
}

void Shape::drawRect(const Rect& area, const Style& style) {
    const std::array<Point, 4> corners{
        {{area.x, area.y}, {area.right(), area.y}, {area.right(), area.bottom()}, {area.x, area.bottom()}}};
    drawPolygon(corners, style);
}

void Shape::drawPolygon(std::span<const Point> corners, const Style& style) {
    add({.points = {corners.begin(), corners.end()}, .style = style});
}

void Shape::drawPolyline(std::span<const Point> points, const Style& style) {
    add({.points = {points.begin(), points.end()}, .style = style, .closed = false});
}

void Shape::drawCircle(Point centre, double radius, const Style& style) {
    // A radius of 0 marks a polygon in `trace`, so a circle without a positive radius must not be
    // stored.
    if (radius > 0) add({.points = {centre}, .style = style, .radius = radius});
}

Rect Shape::bounds() const {
    Rect all;
    for (const Figure& figure : _figures) all = all.united(figure.bounds());
    return all;
}

void Shape::Figure::trace(const CairoCanvas& canvas, double shift) const {
    if (radius > 0) {
        cairo_arc(canvas, points[0].x + shift, points[0].y + shift, radius, 0, 2 * std::numbers::pi);
    } else {
        // With no current point, Cairo takes the first `cairo_line_to` as a move, so no separate
        // start is needed.
        for (const Point& point : points) cairo_line_to(canvas, point.x + shift, point.y + shift);
    }
    if (closed) cairo_close_path(canvas);
}

// Cairo tells nothing of where it drew, so all that is open may have changed.
PixelRect Shape::paint(Bitmap& target, const Matrix& matrix, const DrawOptions& options) const {
    if (_figures.empty()) return {};
    const CairoCanvas canvas(target, matrix, options);
    // Square caps add half the thickness at each end, so a shifted one-pixel line from 0 to 10
    // covers pixels 0 to 10 whole.
    cairo_set_line_cap(canvas, CAIRO_LINE_CAP_SQUARE);
    // Corners sharper than 60 degrees are cut off instead of growing long spikes; right angles
    // stay pointed.
    cairo_set_miter_limit(canvas, 2);
    for (const Figure& figure : _figures) {
        // Tested after the matrix, since the limit concerns target pixels; only this figure is
        // skipped.
        if (!isDrawable(matrix.apply(figure.bounds()))) continue;
        if (figure.closed && alphaOf(figure.style.fill) != 0) {
            figure.trace(canvas, 0);
            canvas.setColor(figure.style.fill, options.alpha);
            cairo_fill(canvas);
        }
        if (alphaOf(figure.style.line) != 0) {
            // Filling used up the path, and the line needs its own shift, so the figure is traced
            // again. Stroking last puts the line over the edge of the fill.
            figure.trace(canvas, lineShift(figure.style));
            canvas.setColor(figure.style.line, options.alpha);
            cairo_set_line_width(canvas, figure.style.thickness);
            cairo_stroke(canvas);
        }
    }
    return options.clipped(target.rect());
}

}  // namespace platform
