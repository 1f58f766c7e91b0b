/*
 * A text field that lays out, selects and paints formatted text. `_text` holds the UTF-8 and
 * `_layout` the same characters as lines of cells, so edits change both; positions count
 * characters, not bytes. A press on the field starts a selection between `_anchor` and `_caret`,
 * which the stage's pointer events then move. `paint` works out which part of the field can be
 * seen, `render` draws that part with its glows into a bitmap of its own, and the matrix is
 * applied to the result.
 */
#include "platform/text/TextField.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Stage.h"
#include "platform/text/Utf8.h"

namespace platform {

namespace {

constexpr int MARGIN = 2;
constexpr Argb SELECTION_COLOR = 0xFF35609A;
/// Caps the work for a field that is shown very small.
constexpr int LONGEST_PAINTED_SIDE = 8192;

/// Paints lines of text on a bitmap, inside `clip`.
struct LinePainter {
    Bitmap& target;
    PixelRect clip;

    void stamp(const Glyph& glyph, int penX, int penY, Argb color) const {
        const PixelRect box{penX + glyph.left, penY + glyph.top, glyph.picture.width(),
                            glyph.picture.height()};
        const PixelRect area = box.intersected(clip);
        for (int y = area.y; y < area.bottom(); ++y) {
            const auto shape = glyph.picture.row(y - box.y).subspan(area.x - box.x, area.width);
            const auto pixels = target.row(y).subspan(area.x, area.width);
            // The glyph lends just its coverage: the colour is made opaque, scaled by that alpha
            // and laid over what is there.
            std::ranges::transform(shape, pixels, pixels.begin(), [color](Pixel cover, Pixel under) {
                return over(scaled(color | OPAQUE, alphaOf(cover)), under);
            });
        }
    }

    void highlight(const TextLayout::Line& line, Point corner, TextRange selection) const {
        int position = line.begin;
        for (const TextLayout::Cell& cell : line.cells) {
            // The position moves on for unselected cells too, as it counts every cell from the
            // line's start.
            if (!selection.contains(position++)) continue;
            const Rect box{corner.x + cell.x, corner.y, cell.advance, static_cast<double>(line.box.height)};
            target.fill(PixelRect::around(box).intersected(clip), SELECTION_COLOR);
        }
    }

    void write(const TextLayout::Line& line, Point corner) const {
        const int baseline = toInt(corner.y) + line.box.baseline;
        for (const TextLayout::Cell& cell : line.cells) {
            const auto& [format, font] = *cell.style;
            // Half a phase is added so that cutting off the rest rounds to the nearest phase. With
            // 4 phases, a pen at 10.9 becomes 11.025 and draws at pixel 11 with phase 0.
            const double pen = corner.x + cell.x + 0.5 / Font::PHASES;
            // Blanks need no glyph, and those far off to the side are neither drawn nor kept. At
            // size 12 the limits are 24 pixels left of the bitmap and 12 right of the clip.
            if (cell.character <= U' ' || pen < -2 * format.size || pen > clip.right() + format.size)
                continue;
            const int x = toInt(std::floor(pen));
            const Glyph& glyph = font->glyph(cell.character, format.size, toInt((pen - x) * Font::PHASES));
            // Bold is made by stamping the same glyph again, one pixel further right each time: a
            // boldness of 1 gives two stamps.
            for (int smear = 0; smear <= cell.style->boldness(); ++smear)
                stamp(glyph, x + smear, baseline, format.color);
        }
    }
};

}  // namespace

TextField::TextField(TextFormat defaultFormat)
    : _defaultFormat(std::move(defaultFormat)),
      _layout(_defaultFormat),
      _press(pointerDown.subscribe([this](const PointerEvent& event) { beginSelection(event); })) {}

const std::string& TextField::text() const {
    return _text;
}

void TextField::setText(std::string_view text) {
    const std::string next(text);  // It may be a view of the old text.
    _text.clear();
    _layout.clear();
    _anchor = _caret = 0;
    appendText(next, _defaultFormat);
}

void TextField::appendText(std::string_view text, const TextFormat& format) {
    const std::u32string characters = decodeUtf8(text);
    _layout.append(characters, format);
    // Encoded again from the decoded characters rather than copied, so the text holds exactly what
    // the layout got.
    _text += encodeUtf8(characters);
}

void TextField::removeFirstLine() {
    // Without a line break, the whole text goes.
    const auto lineBreak = std::ranges::find_if(_text, TextLayout::isLineBreak);
    _text.erase(_text.begin(), lineBreak == _text.end() ? lineBreak : lineBreak + 1);
    const int lengthBefore = length();
    _layout.removeFirstParagraph();
    // The selection stays on its characters: when 4 are removed, position 6 becomes 2, and
    // position 3, whose character is gone, becomes 0.
    for (int* position : {&_anchor, &_caret}) *position = std::max(0, *position - (lengthBefore - length()));
}

void TextField::setFormat(const TextFormat& format, int begin, int end) {
    _layout.setFormat(format, {begin, end});
}

int TextField::length() const {
    return _layout.length();
}

int TextField::numLines() const {
    return static_cast<int>(_layout.lines().size());
}

std::string TextField::lineText(int index) const {
    if (index < 0 || index >= numLines()) return {};
    std::u32string characters;
    for (const TextLayout::Cell& cell : _layout.lines()[static_cast<std::size_t>(index)].cells)
        characters += cell.character;
    return encodeUtf8(characters);
}

double TextField::width() const {
    // Wrapped text needs a width to wrap at, so then only the height follows the text.
    return _autoSize && !_wordWrap ? textWidth() + 2 * MARGIN : _width;
}

double TextField::height() const {
    return _autoSize ? textHeight() + 2 * MARGIN : _height;
}

void TextField::setSize(double width, double height) {
    _width = std::max(0.0, width);
    _height = std::max(0.0, height);
    updateWrapWidth();
}

bool TextField::autoSize() const {
    return _autoSize;
}

void TextField::setAutoSize(bool on) {
    // Must run before the flag changes, because `width` and `height` answer by it.
    if (!on) setSize(width(), height());  // It keeps the size that it has grown to.
    _autoSize = on;
}

bool TextField::wordWrap() const {
    return _wordWrap;
}

void TextField::setWordWrap(bool on) {
    _wordWrap = on;
    updateWrapWidth();
}

void TextField::updateWrapWidth() {
    _layout.setWrapWidth(_wordWrap ? std::optional(_width - 2 * MARGIN) : std::nullopt);
}

double TextField::textWidth() const {
    return _layout.width();
}

double TextField::textHeight() const {
    return _layout.height();
}

void TextField::setFilters(std::vector<Glow> filters) {
    _filters = std::move(filters);
}

Rect TextField::bounds() const {
    return {0, 0, width(), height()};
}

int TextField::positionUnder(const PointerEvent& event) const {
    const Point local = globalToLocal(event.position);
    // The layout knows nothing of the margin, so it is taken off the point, and off both sides of
    // the width.
    return _layout.positionAt({local.x - MARGIN, local.y - MARGIN}, width() - 2 * MARGIN);
}

void TextField::beginSelection(const PointerEvent& event) {
    Stage* root = stage();
    if (!selectable || !root || event.button != PointerButton::LEFT) return;
    _anchor = _caret = positionUnder(event);
    // Listens to the stage rather than the field, so the drag goes on when the pointer leaves the
    // field.
    _drag = root->pointerMove.subscribe([this](const PointerEvent& move) { _caret = positionUnder(move); });
    // Ends only the drag; the selection stays until a press on something else.
    _release = root->pointerUp.subscribe([this](const PointerEvent&) { _drag.cancel(); });
    _pressElsewhere = root->pointerDown.subscribe([this](const PointerEvent& press) {
        // Makes the selection empty. A press on this field is left to `beginSelection`, which sets
        // both ends anew.
        if (press.target != this) _anchor = _caret;
    });
}

TextRange TextField::selection() const {
    // Dragging backwards puts the caret before the anchor.
    return {std::min(_anchor, _caret), std::max(_anchor, _caret)};
}

std::string TextField::selectedText() const {
    const auto [begin, end] = selection();
    // Decoded first, since cutting the UTF-8 at character positions would go wrong after the first
    // character of several bytes.
    return encodeUtf8(decodeUtf8(_text).substr(begin, end - begin));
}

Bitmap TextField::render(const PixelRect& area) const {
    Bitmap picture(area.width, area.height);
    const Rect box = bounds();
    const Rect shiftedBox = Matrix().translate(-area.x, -area.y).apply(box);
    // Text is clipped to the field, but the glows are applied to the whole picture and may spread
    // beyond it.
    const LinePainter painter{picture, PixelRect::around(shiftedBox).intersected(picture.rect())};
    const auto forVisibleLines = [&](auto paintLine) {
        for (const TextLayout::Line& line : _layout.lines()) {
            const double top = shiftedBox.y + MARGIN + line.top;
            // Accents and tails may reach into the lines above and below.
            if (top + 2 * line.box.height < 0 || top - line.box.height > area.height) continue;
            paintLine(line, Point{shiftedBox.x + MARGIN + line.indent(box.width - 2 * MARGIN), top});
        }
    };
    // All highlights come before any text; otherwise one line's highlight would cover the tails of
    // the line above.
    forVisibleLines([&](const auto& line, Point corner) { painter.highlight(line, corner, selection()); });
    forVisibleLines([&](const auto& line, Point corner) { painter.write(line, corner); });
    for (const Glow& glow : _filters) glow.applyTo(picture);
    return picture;
}

PixelRect TextField::paint(Bitmap& target, const Matrix& matrix, const DrawOptions& options) const {
    // A matrix that flattens the field has no inverse, and nothing of it could be seen.
    const auto toLocal = matrix.inverted();
    const PixelRect open = options.clipped(target.rect());
    if (!toLocal || open.isEmpty()) return {};
    int reach = 0;
    // The glows run one after another, each on the result of the last, so their reaches add up: 3
    // and 4 make 7.
    for (const Glow& glow : _filters) reach += glow.reach();

    // Text just outside the visible part can still glow into it, so that much more is rendered.
    const PixelRect seen = PixelRect::around(toLocal->apply(open.toRect())).grown(reach + 1);
    PixelRect area = PixelRect::around(bounds()).grown(reach).intersected(seen);
    area = area.intersected({area.x, area.y, LONGEST_PAINTED_SIDE, LONGEST_PAINTED_SIDE});
    // The picture's corner stands for (`area.x`, `area.y`) in the field, so it is moved back there
    // before the field's own matrix applies.
    return target.draw(render(area), Matrix().translate(area.x, area.y).concat(matrix), options);
}

}  // namespace platform
