#pragma once

#include "platform/text/Font.h"
#include "zelkor/debug/ZelDebugFont.h"

/// The drawer's glyphs as a typeface for text fields. It looks the same at every size, and shows a box for a
/// character that it lacks.
class ZelSystemFont : public platform::Font {
public:
    static constexpr platform::LineBox LINE{.height = 14, .baseline = 10};

    ZelSystemFont();

    platform::LineBox lineBox(int /*size*/) const override { return LINE; }
    double advance(char32_t character, double size) const override;

protected:
    platform::Glyph drawGlyph(char32_t character, int size, double shift) const override;

private:
    const platform::Bitmap& frameOf(char32_t character) const;

    ZelDebugFont _glyphs;
};
