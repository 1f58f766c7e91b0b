/*
 * Serves glyph bitmaps from the debug atlas at their own pixel size and derives the advances from
 * their widths.
 */
#include "zelkor/debug/ZelSystemFont.h"

#include "zelkor/debug/ZelDebugArt.h"

namespace {

constexpr int CAP_HEIGHT = 7;
constexpr int BLANK_ADVANCE = 4;
constexpr char32_t UNKNOWN = 0xFFFD;

}  // namespace

ZelSystemFont::ZelSystemFont() {
    _glyphs.parseAtlasXML(zelDebugFiles().at("font-extras.xml"));
}

double ZelSystemFont::advance(char32_t character, double) const {
    // One blank column follows each glyph: a width of 5 advances 6.
    return character == U' ' ? BLANK_ADVANCE : frameOf(character).width() + 1;
}

platform::Glyph ZelSystemFont::drawGlyph(char32_t character, int, double) const {
    return {.picture = frameOf(character), .left = 0, .top = -CAP_HEIGHT};
}

const platform::Bitmap& ZelSystemFont::frameOf(char32_t character) const {
    const platform::Bitmap* frame = _glyphs.getFrame(character);
    // U+FFFD must be among the loaded glyphs, since its frame is dereferenced whenever another is
    // lacking.
    return frame ? *frame : *_glyphs.getFrame(UNKNOWN);
}
