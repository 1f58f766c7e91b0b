/*
 * Turns figures and text into pixels of the canvas. Rectangles and axes are built from lines, and
 * lines and circles end in drawPoint, which cuts coordinates to whole pixels and does nothing
 * without a canvas. Text takes another way and blends the font's pictures. The pen is shared by
 * all callers, and lineTo and drawRect move it as well as moveTo.
 */
#include "zelkor/debug/ZelDrawer.h"

#include <algorithm>
#include <cmath>

#include "platform/text/Utf8.h"
#include "zelkor/debug/ZelDebugFont.h"

using platform::Argb;
using platform::Bitmap;
using platform::toInt;

namespace {

/// A sum that stops at the ends of the range.
int plus(int a, double b) {
    // The double operand makes the addition run in floating point, where two ints cannot overflow.
    return toInt(a + b);
}

}  // namespace

void ZelDrawer::reset() {
    showBorders = showBounds = showAxis = true;
    setCanvas(nullptr);
    moveTo(0, 0);
}

void ZelDrawer::moveTo(int x, int y) {
    _penX = x;
    _penY = y;
}

void ZelDrawer::lineTo(int x, int y, Argb color) {
    drawLine(_penX, _penY, x, y, color);
    moveTo(x, y);
}

void ZelDrawer::drawPoint(double x, double y, Argb color) {
    if (_canvas) _canvas->setRgb(toInt(x), toInt(y), color);
}

void ZelDrawer::drawLine(int x1, int y1, int x2, int y2, Argb color) {
    // Equal ends would also make the slope 0 / 0.
    if (!_canvas || (x1 == x2 && y1 == y2)) return;
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    // Stepping along the longer axis leaves no holes. From (0, 0) to (6, 3) the slope is 0.5, and
    // columns 0 to 5 get rows 0, 0, 1, 1, 2, 2.
    const bool isSteep = std::abs(dy) > std::abs(dx);
    const double slope = isSteep ? dx / dy : dy / dx;

    // Only the rows or columns of the canvas are walked, however far away the ends lie.
    const int from = isSteep ? y1 : x1;
    const int to = isSteep ? y2 : x2;
    // Walking is always upwards, so a line drawn backwards shifts its range by one to leave out
    // its end: from 5 to 2 it covers 3, 4 and 5.
    const int first = std::max(from < to ? from : to + 1, 0);
    const int last =
        std::min(from < to ? to - 1 : from, (isSteep ? _canvas->height() : _canvas->width()) - 1);
    for (int along = first; along <= last; ++along) {
        // Measured from the true start, not from the clipped one, so clipping does not shift the
        // visible pixels.
        const double drift = (static_cast<double>(along) - from) * slope;
        if (isSteep) {
            drawPoint(x1 + drift, along, color);
        } else {
            drawPoint(along, y1 + drift, color);
        }
    }
}

void ZelDrawer::drawRect(int x, int y, int width, int height, Argb color) {
    moveTo(x, y);
    // Each side omits its end, which the next side then paints. At x = 10 a width of 4 covers
    // columns 10 to 14.
    lineTo(plus(x, width), y, color);
    lineTo(plus(x, width), plus(y, height), color);
    lineTo(x, plus(y, height), color);
    lineTo(x, y, color);
}

void ZelDrawer::drawCircle(int x, int y, int radius, Argb color) {
    if (!_canvas) return;
    const auto plot = [=](double p, double q) {
        for (const double column : {x + p, x - p}) {
            for (const double row : {y + q, y - q}) drawPoint(column, row, color);
        }
    };

    // The midpoint walk over one eighth of the circle, mirrored into the other seven.
    double a = 0;
    double b = radius;
    // A radius of 3 starts with -4 and plots (0, 3), then (1, 3) with the error at 2, then (2, 2)
    // on the diagonal. A radius of 0 or less plots nothing.
    double error = 2 - 2 * b;
    while (a < b) {
        plot(a, b);
        plot(b, a);
        if (error < 0) {
            error += 4 * a + 6;
        } else {
            error += 4 * (a - b) + 10;
            --b;
        }
        if (++a == b) plot(a, b);
    }
}

void ZelDrawer::drawAxis(int x, int y, Argb color) {
    // The far end is 3 away because lines omit it, which leaves 2 pixels on either side of the
    // centre.
    drawLine(x, plus(y, -2), x, plus(y, 3), color);
    drawLine(plus(x, -2), y, plus(x, 3), y, color);
}

void ZelDrawer::drawText(int x, int y, std::string_view text, Argb color) {
    if (!_canvas) return;
    static const ZelDebugFont font;

    for (const char32_t character : platform::decodeUtf8(text)) {
        // The font must have a space, since its frame is dereferenced without a test.
        const char32_t shown = font.getFrame(character) ? character : U' ';
        const Bitmap& frame = *font.getFrame(shown);
        const ZelPoint offset = font.getPoint(shown);
        drawGlyph(frame, plus(x, offset.x), plus(y, offset.y), color);
        x = plus(x, frame.width() + 1);
    }
}

void ZelDrawer::drawGlyph(const Bitmap& frame, int x, int y, Argb color) {
    if (color == 0) return _canvas->blend(frame, frame.rect(), x, y);

    static Bitmap scratch(0, 0);
    if (scratch.rect() != frame.rect()) scratch = Bitmap(frame.width(), frame.height());
    // The font's frame stays untouched. Copying anew restores the alpha that gives the glyph its
    // shape, and setRgb then changes the colour alone.
    scratch.copy(frame, frame.rect(), 0, 0);
    for (int row = 0; row < scratch.height(); ++row) {
        for (int column = 0; column < scratch.width(); ++column) scratch.setRgb(column, row, color);
    }
    _canvas->blend(scratch, scratch.rect(), x, y);
}
