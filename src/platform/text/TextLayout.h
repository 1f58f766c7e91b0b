#pragma once

#include <deque>
#include <list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/text/Font.h"
#include "platform/text/TextFormat.h"

namespace platform {

/// The characters from `begin` up to `end`.
struct TextRange {
    int begin = 0;
    int end = 0;

    bool contains(int position) const { return position >= begin && position < end; }
};

/// Formatted characters, broken into lines. Only a paragraph that has changed is laid out again.
class TextLayout {
public:
    /// A format with its font looked up.
    struct Style {
        TextFormat format;
        const Font* font;

        /// Pixels by which a bold glyph is smeared to the right.
        int boldness() const { return format.bold ? 1 + format.size / 40 : 0; }
    };

    struct Cell {
        char32_t character;
        const Style* style;
        double x = 0;  ///< Of the pen, from the start of its line.
        double advance = 0;
    };

    /// Good until the text changes.
    struct Line {
        std::span<const Cell> cells;
        int begin = 0;  ///< Position of the first cell in the whole text.
        int top = 0;
        LineBox box;
        double width = 0;
        const Style* style = nullptr;  ///< Gives the alignment and the leading.

        /// Whole pixels from the left of a column that wide to the start of the line.
        int indent(double columnWidth) const;
    };

    /// An empty text is as tall as a line in that format.
    explicit TextLayout(const TextFormat& format);
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    static bool isLineBreak(char32_t character) { return character == U'\n' || character == U'\r'; }

    void clear();
    void append(std::u32string_view characters, const TextFormat& format);
    void removeFirstParagraph();
    void setFormat(const TextFormat& format, TextRange range);
    /// Without one, lines end only at line breaks.
    void setWrapWidth(std::optional<double> width);

    int length() const { return _length; }
    /// Never empty.
    const std::vector<Line>& lines() const;
    double width() const;
    int height() const;
    /// The gap between two characters that lies nearest to the point.
    int positionAt(Point point, double columnWidth) const;

private:
    struct Paragraph {
        std::vector<Cell> cells;  ///< With the line break that ends it.
        std::vector<Line> lines;  ///< Empty until it is laid out.
    };

    const Style* styleFor(TextFormat format);
    void layOut(Paragraph& paragraph, const Style* styleBefore) const;

    std::list<Style> _styles;
    std::optional<double> _wrapWidth;
    int _length = 0;
    mutable std::deque<Paragraph> _paragraphs{1};
    mutable std::vector<Line> _lines;  ///< Of all paragraphs; empty after a change.
};

}  // namespace platform
