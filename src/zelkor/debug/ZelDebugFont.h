#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/graphics/Bitmap.h"
#include "zelkor/ZelPoint.h"

/// The glyphs of a pixel font, cut from a picture by a table such as assets/debug/font.xml.
class ZelDebugFont {
public:
    using Bitmaps = std::vector<std::shared_ptr<platform::Bitmap>>;

    /// The framework's own, 9 pixels tall.
    ZelDebugFont();
    ZelDebugFont(std::string_view png, std::string_view table);

    /// Adds the table's glyphs; a character keeps the first that it was given. Throws for bad XML.
    void parseAtlasXML(std::string_view table);

    /// The glyph's drawing offset; (0, 0) for a character that the font lacks.
    ZelPoint getPoint(char32_t character) const;
    /// The font's own picture of the glyph, or null.
    const platform::Bitmap* getFrame(char32_t character) const;
    /// A fresh copy of it, or null.
    std::shared_ptr<platform::Bitmap> getBitmap(char32_t character) const;
    /// Appends a copy of every glyph, in the table's order.
    Bitmaps getBitmaps(Bitmaps result = {}) const;

private:
    struct Glyph {
        platform::Bitmap frame;
        ZelPoint offset;
    };

    platform::Bitmap _image;
    std::map<char32_t, Glyph> _glyphs;
    std::u32string _characters;
};
