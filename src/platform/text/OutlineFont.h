#pragma once

#include <cairo.h>

#include "platform/text/Font.h"

namespace platform {

/// A scalable typeface. Only for use inside `platform`.
class OutlineFont : public Font {
public:
    /// The bytes of an OpenType file, which must outlive the font; throws when they are none.
    explicit OutlineFont(std::string_view bytes);
    ~OutlineFont() override;

    static const OutlineFont& builtIn();

    /// Tight, with the capitals in its middle.
    LineBox lineBox(int size) const override;
    double advance(char32_t character, double size) const override;
    double kerning(char32_t left, char32_t right, double size) const override;
    double capHeight(double size) const;

    /// Adds the character's outline to the path, for a pen on the baseline; fill it by the winding rule.
    void appendOutline(cairo_t* path, char32_t character, Point pen, double size) const;

    /// The advances and kerning of one line of UTF-8, with `spacing` more pixels between characters.
    double measure(std::string_view text, double size, double spacing = 0) const;
    /// Adds the outlines of one line of UTF-8 that starts at `pen`.
    void appendText(cairo_t* path, std::string_view text, Point pen, double size, double spacing = 0) const;

protected:
    Glyph drawGlyph(char32_t character, int size, double shift) const override;

private:
    class Face;

    /// Calls `visit(character, x)` along the line, and returns its width.
    template <class Visitor>
    double walk(std::string_view text, double size, double spacing, Visitor visit) const;

    std::unique_ptr<Face> _face;
};

}  // namespace platform
