/*
 * Keeps the glyphs that each font has drawn, and the program's fonts by name, with the built-in
 * outline font behind unknown names.
 */
#include "platform/text/Font.h"

#include "platform/text/OutlineFont.h"

namespace platform {

namespace {

auto& registry() {
    // Built at first use; `std::less<>` lets `findFont` search by a view without making a string.
    static std::map<std::string, std::shared_ptr<const Font>, std::less<>> fonts;
    return fonts;
}

}  // namespace

const Glyph& Font::glyph(char32_t character, int size, int phase) const {
    const std::tuple key{character, size, phase};
    if (const auto known = _glyphs.find(key); known != _glyphs.end()) return known->second;
    // Phase 3 of 4 is a shift of 0.75. Map entries stay put, so references handed out earlier
    // remain valid.
    return _glyphs.emplace(key, drawGlyph(character, size, static_cast<double>(phase) / PHASES))
        .first->second;
}

void registerFont(std::string name, std::shared_ptr<const Font> font) {
    if (font) registry().try_emplace(std::move(name), std::move(font));
}

const Font& findFont(std::string_view name) {
    const auto entry = registry().find(name);
    return entry != registry().end() ? *entry->second : OutlineFont::builtIn();
}

std::shared_ptr<const Font> builtInFont() {
    // It lasts as long as the program, so the pointer owns nothing.
    return {std::shared_ptr<void>(), &OutlineFont::builtIn()};
}

}  // namespace platform
