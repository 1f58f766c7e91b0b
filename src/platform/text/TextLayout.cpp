/*
 * Breaks styled characters into lines and tells where each lies. An edit works on paragraphs: it
 * drops the lines of those it touches and empties the joined list. The next question about lines,
 * width, height or position goes through lines(), which lays out just the paragraphs left without
 * lines and joins them all again. Lines point into the cells and cells into the style list, so
 * lines must be dropped before their cells can move.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace platform {

namespace {

using Cell = TextLayout::Cell;
using Line = TextLayout::Line;

// Bounds the leading too, in both directions.
constexpr int LARGEST_SIZE = 1000;

// Tabs, line breaks and all other control characters count as blanks, so a word ends at each of
// them.
bool isBlank(const Cell& cell) {
    return cell.character <= U' ';
}

// A tab is four spaces wide wherever it stands; other control characters take no room. Bold adds
// its smear: at size 12 that is 1 + 12 / 40 = 1 pixel, at size 80 it is 3.
double advanceOf(const Cell& cell) {
    const auto& [format, font] = *cell.style;
    if (cell.character == U'\t') return 4 * font->advance(U' ', format.size);
    if (cell.character < U' ') return 0;
    return font->advance(cell.character, format.size) + cell.style->boldness();
}

double kerningOf(const Cell& left, const Cell& right) {
    if (left.style->font != right.style->font || isBlank(left) || isBlank(right)) return 0;
    return left.style->font->kerning(left.character, right.character, left.style->format.size);
}

/// Places cells from the left, and returns those that make the line: whole words, unless one alone is too
/// long, which breaks after its last slash that fits but the first character, as a path does, or else where
/// it runs out of room.
std::span<Cell> fillLine(std::span<Cell> cells, double room) {
    double x = 0;
    size_t wordStart = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        Cell& cell = cells[i];
        if (i > 0) x += kerningOf(cells[i - 1], cell);
        cell.x = x;
        cell.advance = advanceOf(cell);
        x += cell.advance;
        // A blank never starts a new line, so blanks may hang over the right edge; layOut leaves
        // them out of the width.
        if (isBlank(cell)) {
            wordStart = i + 1;
        } else if (x > room && i > 0) {
            // With room for 30 and cells 10 wide, "ab cde" overflows at "c"; the line is "ab " and
            // "cde" is placed again from 0 on the next.
            if (wordStart > 0) return cells.first(wordStart);
            // Tests the cells from i - 1 down to 1, so a slash in first place never makes a line
            // by itself.
            for (size_t slash = i; slash-- > 1;) {
                if (cells[slash].character == U'/') return cells.first(slash + 1);
            }
            // Since i is above 0, at least one cell is taken, and the loop in layOut moves on even
            // when the room is narrower than a character.
            return cells.first(i);
        }
    }
    return cells;
}

std::span<Cell> withoutTrailingBlanks(std::span<Cell> cells) {
    while (!cells.empty() && isBlank(cells.back())) cells = cells.first(cells.size() - 1);
    return cells;
}

// Reads the pen positions that fillLine has set, so kerning is included.
double widthOf(std::span<const Cell> cells) {
    return cells.empty() ? 0 : cells.back().x + cells.back().advance;
}

// Spreads the spare room evenly over the blanks: with 100 pixels of room, words 88 wide and 3
// blanks, each blank grows by 4, and the words behind them move by 4, 8 and 12.
void justify(std::span<Cell> words, double room) {
    const auto gaps = std::ranges::count_if(words, isBlank);
    if (gaps == 0) return;
    const double extra = (room - widthOf(words)) / static_cast<double>(gaps);
    double shift = 0;
    for (Cell& cell : words) {
        cell.x += shift;
        if (!isBlank(cell)) continue;
        cell.advance += extra;
        shift += extra;
    }
}

/// The box in which all styles of the line fit on one baseline.
LineBox boxOf(const Line& line) {
    const TextLayout::Style* style = line.style;
    // Starting with the line's own style gives a line without cells its height.
    LineBox all = style->font->lineBox(style->format.size);
    for (const Cell& cell : line.cells) {
        // Looks up a box only where the style changes, as cells of equal format share one pointer.
        if (std::exchange(style, cell.style) == cell.style) continue;
        const LineBox box = style->font->lineBox(style->format.size);
        // Heights above and below the baseline are kept apart: a box of 20 with baseline 15 and
        // one of 18 with baseline 10 give baseline 15 and height 15 + 8 = 23.
        const int below = std::max(all.height - all.baseline, box.height - box.baseline);
        all.baseline = std::max(all.baseline, box.baseline);
        all.height = all.baseline + below;
    }
    return all;
}

}  // namespace

int Line::indent(double columnWidth) const {
    // A line wider than its column starts at 0, not to the left of it.
    const double spare = std::max(0.0, columnWidth - width);
    if (style->format.align == TextAlign::RIGHT) return toInt(spare);
    return style->format.align == TextAlign::CENTER ? toInt(spare / 2) : 0;
}

TextLayout::TextLayout(const TextFormat& format) {
    styleFor(format);
}

const TextLayout::Style* TextLayout::styleFor(TextFormat format) {
    // Clamping comes before the search, so sizes 0 and 1 find the same style. The styles sit in a
    // list because cells keep pointers to them, which adding another must not move.
    format.size = std::clamp(format.size, 1, LARGEST_SIZE);
    format.leading = std::clamp(format.leading, -LARGEST_SIZE, LARGEST_SIZE);
    const auto known = std::ranges::find(_styles, format, &Style::format);
    return known != _styles.end() ? &*known : &_styles.emplace_back(Style{format, &findFont(format.font)});
}

void TextLayout::clear() {
    // One empty paragraph always remains, as append and setFormat rely on there being a last one.
    _paragraphs.assign(1, {});
    // The first style stays: lines() starts from it, and an empty text takes its height from it.
    _styles.erase(std::next(_styles.begin()), _styles.end());
    _length = 0;
    _lines.clear();
}

void TextLayout::append(std::u32string_view characters, const TextFormat& format) {
    const Style* style = styleFor(format);
    // New cells may move the old ones in memory, which would leave these lines pointing at
    // nothing.
    _paragraphs.back().lines.clear();
    for (const char32_t character : characters) {
        _paragraphs.back().cells.push_back({character, style});
        // A final break leaves an empty paragraph behind it, which becomes a line of its own. A
        // carriage return followed by a line feed counts as two breaks.
        if (isLineBreak(character)) _paragraphs.emplace_back();
    }
    _length += static_cast<int>(characters.size());
    _lines.clear();
}

void TextLayout::removeFirstParagraph() {
    if (_paragraphs.size() == 1) return clear();
    _length -= static_cast<int>(_paragraphs.front().cells.size());
    _paragraphs.pop_front();
    _lines.clear();
}

void TextLayout::setFormat(const TextFormat& format, TextRange range) {
    const Style* style = styleFor(format);
    int position = 0;
    for (Paragraph& paragraph : _paragraphs) {
        for (Cell& cell : paragraph.cells) {
            // The position must advance for skipped cells too, as it runs through the whole text.
            if (!range.contains(position++)) continue;
            cell.style = style;
            paragraph.lines.clear();
        }
    }
    // An empty last line follows the style of the break before it.
    if (_paragraphs.back().cells.empty()) _paragraphs.back().lines.clear();
    _lines.clear();
}

void TextLayout::setWrapWidth(std::optional<double> width) {
    if (std::exchange(_wrapWidth, width) == width) return;
    for (Paragraph& paragraph : _paragraphs) paragraph.lines.clear();
    _lines.clear();
}

void TextLayout::layOut(Paragraph& paragraph, const Style* styleBefore) const {
    const double room = _wrapWidth.value_or(std::numeric_limits<double>::infinity());
    std::span<Cell> rest = paragraph.cells;
    do {
        const std::span<Cell> cells = fillLine(rest, room);
        rest = rest.subspan(cells.size());
        Line& line = paragraph.lines.emplace_back();
        line.cells = cells;
        // Only the last paragraph can be without cells; it goes by the style of the break before
        // it.
        line.style = cells.empty() ? styleBefore : cells.front().style;
        line.box = boxOf(line);

        // The last line of a paragraph keeps its trailing blanks in its width and is not
        // justified.
        const bool wraps = !rest.empty();
        const std::span<Cell> counted = wraps ? withoutTrailingBlanks(cells) : cells;
        if (wraps && line.style->format.align == TextAlign::JUSTIFY) justify(counted, room);
        line.width = widthOf(counted);
    } while (!rest.empty());
}

const std::vector<Line>& TextLayout::lines() const {
    if (!_lines.empty()) return _lines;
    const Style* styleBefore = &_styles.front();
    int begin = 0;
    int top = 0;
    for (Paragraph& paragraph : _paragraphs) {
        if (paragraph.lines.empty()) layOut(paragraph, styleBefore);
        // Begin and top are set in a copy, so a change higher up moves the lines below without
        // laying them out again.
        for (Line line : paragraph.lines) {
            line.begin = begin;
            line.top = top;
            _lines.push_back(line);
            begin += static_cast<int>(line.cells.size());
            // A strongly negative leading can't make a line start above the one before it;
            // positionAt searches by top and needs them in order.
            top += std::max(0, line.box.height + line.style->format.leading);
        }
        if (!paragraph.cells.empty()) styleBefore = paragraph.cells.back().style;
    }
    return _lines;
}

double TextLayout::width() const {
    return std::ceil(std::ranges::max(lines(), {}, &Line::width).width);
}

int TextLayout::height() const {
    const Line& last = lines().back();
    return last.top + last.box.height;
}

int TextLayout::positionAt(Point point, double columnWidth) const {
    const auto& all = lines();
    // Finds the first line that starts below the point and takes the one before it. Points above
    // or below the text go to the first or the last line.
    const auto below = std::ranges::upper_bound(all, toInt(point.y), {}, &Line::top);
    const Line& line = below == all.begin() ? all.front() : *std::prev(below);
    const double x = point.x - line.indent(columnWidth);
    // Stops at the first cell whose middle lies right of the point: with cells 10 wide, x = 14
    // passes the middle at 5 but not the one at 15, giving gap 1. A line break stops the search
    // too, so a point past the end stays on its line.
    const auto next = std::ranges::find_if(line.cells, [x](const Cell& cell) {
        return isLineBreak(cell.character) || x < cell.x + cell.advance / 2;
    });
    return line.begin + static_cast<int>(next - line.cells.begin());
}

}  // namespace platform
