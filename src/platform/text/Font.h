#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/graphics/Bitmap.h"

namespace platform {

/// A line of text, in whole pixels.
struct LineBox {
    int height = 0;
    int baseline = 0;  ///< From the top.
};

struct Glyph {
    Bitmap picture{0, 0};  ///< Only its alpha counts.
    int left = 0;          ///< The picture's corner, from the pen on the baseline.
    int top = 0;
};

/// What a text field needs of a typeface. Sizes are ems; they and all lengths are in pixels.
class Font {
public:
    /// Glyphs are placed to this fraction of a pixel.
    static constexpr int PHASES = 4;

    Font() = default;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    virtual ~Font() = default;

    virtual LineBox lineBox(int size) const = 0;
    /// How far the pen moves past the character.
    virtual double advance(char32_t character, double size) const = 0;
    /// What the pen moves besides, between that pair; mostly negative.
    virtual double kerning(char32_t /*left*/, char32_t /*right*/, double /*size*/) const { return 0; }

    /// For a pen that stands `phase` / PHASES to the right of a pixel's edge. Drawn once and kept.
    const Glyph& glyph(char32_t character, int size, int phase) const;

protected:
    /// `shift` is below one pixel, and always 0 for a font whose advances are whole.
    virtual Glyph drawGlyph(char32_t character, int size, double shift) const = 0;

private:
    mutable std::map<std::tuple<char32_t, int, int>, Glyph> _glyphs;
};

/// Makes the font known under that name for the rest of the run. A name keeps the first font given for it.
void registerFont(std::string name, std::shared_ptr<const Font> font);
/// The built-in font when the name is not registered.
const Font& findFont(std::string_view name);
/// The typeface that is compiled into the program.
std::shared_ptr<const Font> builtInFont();

}  // namespace platform
