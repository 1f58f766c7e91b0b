#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/graphics/Glow.h"
#include "platform/text/TextLayout.h"

namespace platform {

/// UTF-8 text laid out inside a margin of 2 pixels. Positions count characters, not bytes.
class TextField : public DisplayObject {
public:
    explicit TextField(TextFormat defaultFormat);

    /// Dragging the pointer over the text marks it, until the next press elsewhere.
    bool selectable = false;

    const std::string& text() const;
    /// The new text takes the default format.
    void setText(std::string_view text);
    void appendText(std::string_view text, const TextFormat& format);
    /// Cuts the text up to and including its first line break; all of it when there is none.
    void removeFirstLine();
    /// Restyles the characters from `begin` up to `end`, both held within the text.
    void setFormat(const TextFormat& format, int begin, int end);
    int length() const;
    /// As laid out; an empty text, and the nothing behind a final line break, count as one.
    int numLines() const;
    /// The characters of a line as laid out, with the blank or the line break that ends it; none past the
    /// last.
    std::string lineText(int index) const;
    std::string selectedText() const;

    /// The field's box: 100 × 100 at first; while it sizes itself, its text's (a wrapping one keeps its
    /// width).
    double width() const;
    double height() const;
    void setSize(double width, double height);
    bool autoSize() const;
    void setAutoSize(bool on);
    bool wordWrap() const;
    void setWordWrap(bool on);
    /// The laid-out text alone, without the margin.
    double textWidth() const;
    double textHeight() const;

    void setFilters(std::vector<Glow> filters);

    Rect bounds() const override;
    PixelRect paint(Bitmap& target, const Matrix& matrix, const DrawOptions& options) const override;

private:
    void updateWrapWidth();
    int positionUnder(const PointerEvent& event) const;
    void beginSelection(const PointerEvent& event);
    TextRange selection() const;
    /// The part `area` of the field, with its glows.
    Bitmap render(const PixelRect& area) const;

    TextFormat _defaultFormat;
    std::string _text;
    TextLayout _layout;
    std::vector<Glow> _filters;
    double _width = 100;
    double _height = 100;
    bool _autoSize = false;
    bool _wordWrap = false;

    int _anchor = 0;  ///< Where the selection began.
    int _caret = 0;
    Subscription _press, _drag, _release, _pressElsewhere;
};

}  // namespace platform
