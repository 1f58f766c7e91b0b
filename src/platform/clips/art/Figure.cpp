/*
 * Traces an oval or a rounded rectangle as a path, which paint fills and strokes and cut uses to
 * clear what lies around it.
 */
#include "platform/clips/art/Figure.h"

#include <algorithm>
#include <numbers>

#include "platform/graphics/CairoCanvas.h"

namespace platform::clips {
namespace {

constexpr double QUARTER_TURN = std::numbers::pi / 2;

void traceOval(cairo_t* canvas, const Rect& area) {
    cairo_save(canvas);
    cairo_translate(canvas, area.x + area.width / 2, area.y + area.height / 2);
    cairo_scale(canvas, area.width / 2, area.height / 2);
    cairo_arc(canvas, 0, 0, 1, 0, 4 * QUARTER_TURN);
    // The path keeps its points, so this takes the oval's stretch off the pen only: an outline
    // stroked later is not squeezed along with it.
    cairo_restore(canvas);
}

void trace(cairo_t* canvas, const Figure& figure) {
    const Rect& area = figure.area;
    // Keeps the corners from overlapping: 40 by 10 with radius 20 gives 5.
    const double radius = std::min({figure.radius, area.width / 2, area.height / 2});
    cairo_new_sub_path(canvas);
    if (figure.isOval) {
        traceOval(canvas, area);
    } else if (radius <= 0) {
        cairo_rectangle(canvas, area.x, area.y, area.width, area.height);
    } else {
        for (int corner = 0; corner < 4; ++corner) {
            // Goes from bottom right to bottom left, top left and top right. Cairo joins each arc
            // to the one before with a straight line, which draws the sides.
            const double x = corner == 0 || corner == 3 ? area.right() - radius : area.x + radius;
            const double y = corner < 2 ? area.bottom() - radius : area.y + radius;
            cairo_arc(canvas, x, y, radius, corner * QUARTER_TURN, (corner + 1) * QUARTER_TURN);
        }
    }
    cairo_close_path(canvas);
}

}  // namespace

Rect Figure::bounds() const {
    if (area.isEmpty()) return {};
    // Half of the outline lies outside the area: a line of 4 around 0 to 10 reaches from −2 to 12.
    return {area.x - ink.line / 2, area.y - ink.line / 2, area.width + ink.line, area.height + ink.line};
}

void Figure::paint(Bitmap& target, const Matrix& matrix, double alpha) const {
    const CairoCanvas canvas(target, matrix);
    trace(canvas, *this);
    canvas.setColor(ink.fill, alpha);
    cairo_fill_preserve(canvas);
    if (ink.line == 0) return;
    canvas.setColor(ink.outline, alpha);
    cairo_set_line_width(canvas, ink.line);
    cairo_stroke(canvas);
}

void Figure::cut(Bitmap& target, const Matrix& matrix) const {
    const CairoCanvas canvas(target);
    // The whole target is added in plain pixels, before the figure's matrix applies. Under the
    // even-odd rule the figure's inside is then covered twice and left alone.
    cairo_rectangle(canvas, 0, 0, target.width(), target.height());
    const cairo_matrix_t placement = toCairo(matrix);
    cairo_transform(canvas, &placement);
    trace(canvas, *this);
    cairo_set_fill_rule(canvas, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_operator(canvas, CAIRO_OPERATOR_CLEAR);
    cairo_fill(canvas);
}

}  // namespace platform::clips
