/*
 * Renders a text field into a bitmap and shows a packed copy of it. Setters change the format or
 * the field, then go through `fitField` or `resetHelpers` to `calcFrame`, which paints; colour and
 * filters leave the size alone and call `calcFrame` directly. While `_canRedraw` is false the
 * painting is skipped, and `endChange` makes up for it.
 */
#include "zelkor/ZelLabel.h"

#include "platform/graphics/PackedBitmap.h"

namespace {

using platform::TextAlign;

constexpr std::pair<std::string_view, TextAlign> ALIGNMENTS[] = {
    {ZelLabel::LEFT, TextAlign::LEFT},
    {ZelLabel::RIGHT, TextAlign::RIGHT},
    {ZelLabel::CENTER, TextAlign::CENTER},
    {ZelLabel::JUSTIFY, TextAlign::JUSTIFY},
};

int countCharacters(std::string_view utf8) {
    // Bytes of the form 10xxxxxx continue a character and are skipped, so "é", two bytes in UTF-8,
    // counts as one.
    return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; });
}

}  // namespace

ZelLabel::ZelLabel(const std::string& font, int size, platform::Argb color, bool embedFonts)
    : _format{.font = embedFonts ? font : "", .size = size, .color = color}, _field(_format) {
    width = _field.width();
    height = _field.height();
    _field.setAutoSize(true);
}

void ZelLabel::setText(std::string_view text) {
    if (text == _field.text()) return;
    _field.setText(text);
    fitField();
}

void ZelLabel::setColor(platform::Argb color, int begin, int end) {
    _format.color = color;
    // With `begin` 3 alone, `end` becomes 4.
    if (end == -1) end = begin == -1 ? numChars() : begin + 1;
    _field.setFormat(_format, begin, end);
    calcFrame();
}

void ZelLabel::highlightText(std::string_view part, platform::Argb color) {
    // An empty part would be found without end.
    if (part.empty()) return;
    const std::string whole = text();
    for (auto at = whole.find(part); at != std::string::npos; at = whole.find(part, at + part.size())) {
        // `find` counts bytes but the field counts characters, so the offset is converted.
        const int begin = countCharacters(std::string_view(whole).substr(0, at));
        setColor(color, begin, begin + countCharacters(part));
    }
}

void ZelLabel::setFontSize(int size) {
    _format.size = size;
    restyleAll();
    fitField();
}

void ZelLabel::setSize(int newWidth, int newHeight) {
    _field.setSize(newWidth, newHeight);
    width = newWidth;
    height = newHeight;
    resetHelpers();
}

void ZelLabel::applyFilters(std::vector<platform::Glow> filters) {
    _field.setFilters(std::move(filters));
    calcFrame();
}

void ZelLabel::setStroke(platform::Argb color) {
    applyFilters({{.color = color, .blurX = 2, .blurY = 2, .strength = 5}});
}

void ZelLabel::endChange() {
    // Set first, since `resetHelpers` does nothing while it is false.
    _canRedraw = true;
    resetHelpers();
}

void ZelLabel::setBold(bool bold) {
    if (bold == _format.bold) return;
    _format.bold = bold;
    restyleAll();
    fitField();
}

void ZelLabel::setAutoSize(bool on) {
    if (on == autoSize()) return;
    _field.setAutoSize(on);
    if (!on) _field.setSize(width, height);
    restyleAll();
    fitField();
}

void ZelLabel::setWordWrap(bool on) {
    if (on == wordWrap()) return;
    _field.setWordWrap(on);
    fitField();
}

void ZelLabel::setAlign(std::string_view name) {
    _align = name;
    // An unknown name is kept in `_align` but leaves the alignment of `_format` as it was.
    for (const auto& [known, alignment] : ALIGNMENTS) {
        if (known == name) _format.align = alignment;
    }
    restyleAll();
    resetHelpers();
}

void ZelLabel::destroy() {
    _rendered.reset();
    ZelDrawable::destroy();
}

void ZelLabel::restyleAll() {
    _field.setFormat(_format, 0, numChars());
}

void ZelLabel::fitField() {
    width = _field.width();
    height = _field.height();
    resetHelpers();
}

void ZelLabel::resetHelpers() {
    const platform::PixelRect needed = platform::PixelRect::around({0, 0, width, height});
    if (needed.isEmpty() || !_canRedraw) return;

    const platform::PixelRect room = _rendered ? _rendered->rect() : platform::PixelRect{};
    // The bitmap is replaced only when too small, and never shrinks: a room of 100 by 20 that
    // needs 60 by 30 becomes 100 by 30.
    if (room.width < needed.width || room.height < needed.height) {
        _rendered.emplace(std::max(room.width, needed.width), std::max(room.height, needed.height));
    }
    calcFrame();
    updateBounds();
}

void ZelLabel::calcFrame() {
    if (!_rendered || !_canRedraw) return;
    // The bitmap is reused and may be larger than the text, so the earlier picture has to be
    // wiped.
    _rendered->fill(_rendered->rect(), 0);
    _field.paint(*_rendered, {}, {});
    showPicture(std::make_shared<const platform::PackedBitmap>(*_rendered));
}
