#pragma once

#include "platform/text/TextField.h"
#include "zelkor/ZelDrawable.h"

/// An entity that shows a text, rendered anew only when it changes. Its `origin` is the point of the text
/// that stands at its position: the top-left corner, unless it is set.
class ZelLabel : public ZelDrawable {
public:
    static constexpr std::string_view LEFT = "left", RIGHT = "right", CENTER = "center", JUSTIFY = "justify";

    /// Without `embedFonts` the name is ignored and the platform's own font serves.
    explicit ZelLabel(const std::string& font, int size = 8, platform::Argb color = 0xFFFFFF,
                      bool embedFonts = true);

    const std::string& text() const { return _field.text(); }
    /// A new text takes the constructor's format; `width` and `height` follow it.
    void setText(std::string_view text);
    /// Colours the characters from `begin` up to `end`: all of them without either, one without `end`.
    void setColor(platform::Argb color, int begin = -1, int end = -1);
    /// Colours every occurrence.
    void highlightText(std::string_view part, platform::Argb color);
    /// Of the present text alone.
    void setFontSize(int size);
    /// While it sizes itself, this holds only until the text changes its shape.
    void setSize(int newWidth, int newHeight);
    void applyFilters(std::vector<platform::Glow> filters);
    /// A thin outline.
    void setStroke(platform::Argb color = 0xFF000000);

    /// Between the two, changes are rendered not one by one but once at the end.
    void beginChange() { _canRedraw = false; }
    void endChange();

    bool bold() const { return _format.bold; }
    void setBold(bool bold);
    bool autoSize() const { return _field.autoSize(); }
    void setAutoSize(bool on);
    bool wordWrap() const { return _field.wordWrap(); }
    void setWordWrap(bool on);
    const std::string& align() const { return _align; }
    /// A name other than the four leaves the lines as they are.
    void setAlign(std::string_view name);
    int numChars() const { return _field.length(); }
    int numLines() const { return _field.numLines(); }

    void destroy() override;

protected:
    ZelPoint cornerOffset() const override { return {-origin.x, -origin.y}; }
    /// Makes room for its size, then renders.
    virtual void resetHelpers();
    virtual void calcFrame();

private:
    void restyleAll();
    /// Takes the field's size and is laid out anew.
    void fitField();

    platform::TextFormat _format;
    platform::TextField _field;
    std::string _align{LEFT};
    /// Where the text is drawn, to be shown packed; it only grows.
    std::optional<platform::Bitmap> _rendered;
    bool _canRedraw = true;
};
