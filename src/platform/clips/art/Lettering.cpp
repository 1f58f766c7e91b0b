/*
 * Breaks a styled text into lines, shrinks it to the width it must fit, and traces its outlines as
 * one cairo path to be measured or painted. Breaking and shrinking happen once, in the
 * constructor, and the lines are broken at the size asked for, before any shrinking. `measure` and
 * `draw` both go through `trace`, so the bounds match what is painted.
 */
#include "platform/clips/art/Lettering.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/text/OutlineFont.h"

namespace platform::clips {
namespace {

/// From one baseline to the next, in ems.
constexpr double LINE_PITCH = 1.15;

double widthOf(std::string_view line, double size) {
    return OutlineFont::builtIn().measure(line, size);
}

// A blank paragraph keeps an empty line. A word wider than `wrap` stands alone on its line and
// sticks out, as words are never split.
std::vector<std::string> breakLines(const Lettering::Style& style) {
    std::vector<std::string> lines;
    std::istringstream paragraphs(style.text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        lines.push_back(style.wrap > 0 ? "" : paragraph);
        if (style.wrap <= 0) continue;
        std::istringstream words(paragraph);
        for (std::string word; words >> word;) {
            if (lines.back().empty()) {
                lines.back() = word;
            } else if (widthOf(lines.back() + " " + word, style.size) <= style.wrap) {
                lines.back() += " " + word;
            } else {
                lines.push_back(word);
            }
        }
    }
    return lines;
}

}  // namespace

Lettering::Lettering(const Style& style) : _style(style), _lines(breakLines(style)) {
    if (style.fit <= 0) return;
    // Starting from `fit` keeps the factor at 1 or less: for a fit of 100, a widest line of 200
    // halves the size, and one of 80 leaves it alone.
    double widest = style.fit;
    for (const std::string& line : _lines) widest = std::max(widest, widthOf(line, style.size));
    _style.size *= style.fit / widest;
}

void Lettering::trace(cairo_t* canvas) const {
    const OutlineFont& font = OutlineFont::builtIn();
    const double pitch = std::round(_style.size * LINE_PITCH + _style.leading);
    // Centres the block on 0. With capitals 20 high, a pitch of 30 and three lines, the baselines
    // are -20, 10 and 40, so the capitals reach from -40 to 40.
    double baseline = std::round((font.capHeight(_style.size) - pitch * (std::ssize(_lines) - 1)) / 2);
    for (const std::string& line : _lines) {
        font.appendText(canvas, line, {-_style.anchor * widthOf(line, _style.size), baseline}, _style.size);
        baseline += pitch;
    }
}

Rect Lettering::measure() {
    // One pixel is enough, because cairo does not clip path extents to the surface.
    Bitmap nothing(1, 1);
    const CairoCanvas canvas(nothing);
    trace(canvas);
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_path_extents(canvas, &left, &top, &right, &bottom);
    if (left == right) return {};
    const double line = _style.ink.line;
    // `draw` strokes at twice the thickness, so the outline reaches `line` beyond the path on each
    // side.
    return {left - line, top - line, right - left + 2 * line, bottom - top + 2 * line};
}

void Lettering::draw(const CairoCanvas& canvas) {
    trace(canvas);
    if (_style.ink.line > 0) {
        // The fill covers the inner half of the stroke.
        canvas.setColor(_style.ink.outline);
        cairo_set_line_width(canvas, 2 * _style.ink.line);
        cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(canvas);
    }
    canvas.setColor(_style.ink.fill);
    cairo_fill(canvas);
}

}  // namespace platform::clips
