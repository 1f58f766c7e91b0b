/*
 * Converts between UTF-8 and code points. Decoding takes at least one byte off the front for each
 * character, so bad input can't stall it.
 */
#include "platform/text/Utf8.h"

#include <array>
#include <bit>

namespace platform {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
/// The first character that takes one, two, three and four bytes.
constexpr std::array<char32_t, 4> FIRST_OF_LENGTH{0, 0x80, 0x800, 0x10000};

bool isValid(char32_t character) {
    return character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
}

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    const size_t following = std::countl_one(lead) - 1;
    // No following bytes means a stray continuation byte. Only the lead is used up on failure, so
    // the next bytes are tried afresh.
    if (following == 0 || following > 3 || following > text.size()) return REPLACEMENT;

    char32_t character = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return REPLACEMENT;
        character = character << 6 | (byte & 0x3F);
    }
    // Refuses forms longer than needed: C0 80 would give 0, which is below 0x80.
    if (character < FIRST_OF_LENGTH[following] || !isValid(character)) return REPLACEMENT;
    text.remove_prefix(following);
    return character;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        int following = 3;
        while (character < FIRST_OF_LENGTH[following]) --following;
        // The cast keeps the low byte: for U+00E9, 0xFF80 >> 1 ends in C0, and 0xE9 >> 6 = 3 makes
        // it C3; A9 follows.
        const unsigned marker = following == 0 ? 0 : 0xFF80 >> following;
        text += static_cast<char>(marker | character >> (6 * following));
        while (following-- > 0) text += static_cast<char>(0x80 | (character >> (6 * following) & 0x3F));
    }
    return text;
}

}  // namespace platform
