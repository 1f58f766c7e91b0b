/*
 * Cuts a font picture into one small bitmap per character, guided by an XML table whose rows give
 * a rectangle and a drawing offset. Parsing fills a map, which answers the lookups by character,
 * and a string, which keeps the table's order for the bulk copy.
 */
#include "zelkor/debug/ZelDebugFont.h"

#include <stdexcept>

#include "platform/text/Utf8.h"
#include "zelkor/debug/ZelDebugArt.h"

using platform::Bitmap;

ZelDebugFont::ZelDebugFont() : ZelDebugFont(zelDebugFiles().at("font.png"), zelDebugFiles().at("font.xml")) {}

ZelDebugFont::ZelDebugFont(std::string_view png, std::string_view table) : _image(Bitmap::fromPng(png)) {
    // The picture has to be decoded by now, since parsing copies the glyphs out of it.
    parseAtlasXML(table);
}

void ZelDebugFont::parseAtlasXML(std::string_view table) {
    pugi::xml_document document;
    if (!document.load_buffer(table.data(), table.size()))
        throw std::invalid_argument("ZelDebugFont: Bad XML.");

    for (const pugi::xml_node row : document.child("BitmapFont").children("Char")) {
        const char32_t character = platform::decodeUtf8(row.attribute("name").value())[0];
        const platform::PixelRect region = regionOf(row);
        Glyph glyph{Bitmap(region.width, region.height),
                    {row.attribute("offsetX").as_double(), row.attribute("offsetY").as_double()}};
        glyph.frame.copy(_image, region, 0, 0);
        // An entry that exists is left alone by emplace, which is how the first glyph of a
        // character wins over later rows.
        _glyphs.emplace(character, std::move(glyph));
        _characters += character;
    }
}

ZelPoint ZelDebugFont::getPoint(char32_t character) const {
    const auto glyph = _glyphs.find(character);
    return glyph == _glyphs.end() ? ZelPoint{} : glyph->second.offset;
}

const Bitmap* ZelDebugFont::getFrame(char32_t character) const {
    const auto glyph = _glyphs.find(character);
    return glyph == _glyphs.end() ? nullptr : &glyph->second.frame;
}

std::shared_ptr<Bitmap> ZelDebugFont::getBitmap(char32_t character) const {
    const Bitmap* frame = getFrame(character);
    // The copy lets a caller change the pixels without altering the font.
    return frame ? std::make_shared<Bitmap>(*frame) : nullptr;
}

ZelDebugFont::Bitmaps ZelDebugFont::getBitmaps(Bitmaps result) const {
    for (const char32_t character : _characters) result.push_back(getBitmap(character));
    return result;
}
