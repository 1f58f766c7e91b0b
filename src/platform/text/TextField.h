#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/graphics/Glow.h"

namespace platform {

enum class TextAlign { LEFT, RIGHT, CENTER, JUSTIFY };

struct TextFormat {
    std::string font;  ///< The name of a registered font; any other is drawn in the built-in one.
    int size = 12;     ///< The em, in pixels.
    Argb color = 0;    ///< Only the low 24 bits count.
    bool bold = false;
    TextAlign align = TextAlign::LEFT;
    int leading = 0;  ///< Extra pixels between lines.
    bool operator==(const TextFormat&) const = default;
};

/// UTF-8 text laid out inside a margin of 2 pixels. Positions count characters, not bytes.
class TextField : public DisplayObject {
public:
    explicit TextField(TextFormat defaultFormat);

    const std::string& text() const;
    /// The new text takes the default format.
    void setText(std::string_view text);
    void appendText(std::string_view text, const TextFormat& format);
    /// Restyles the characters from `begin` up to `end`, both held within the text.
    void setFormat(const TextFormat& format, int begin, int end);
    int length() const;
    int numLines() const;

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
    void paint(Bitmap& target, const Matrix& matrix, const DrawOptions& options) const override;
};

}  // namespace platform
