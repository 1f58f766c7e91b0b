/*
 * Converts script values between numbers, words and colours, and blends them. The conversions that
 * may fail give an empty optional, and the others build on them: `number` turns the failure into a
 * `Mistake`, while `isTrue` and `toward` go on to the next reading.
 */
#include "platform/clips/script/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/Numbers.h"
#include "platform/clips/ClipError.h"

namespace platform::clips {
namespace {

constexpr Argb RGB = 0xFFFFFF;

/// A clear end takes the other's hue, so that a fade from `none` does not pass through grey.
std::string mixedColor(Argb from, Argb to, double share) {
    if (from == 0) from = to & RGB;
    if (to == 0) to = from & RGB;
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string word = "#";
    // Red, green, blue and then alpha, the order in which `asColor` reads eight digits back.
    // Halfway from 00 to ff is 127.5, which rounds to 128 and is written 80. The clamp holds
    // shares outside 0 to 1 within a byte.
    for (const int shift : {16, 8, 0, 24}) {
        const double level = std::lerp<double>((from >> shift) & 0xFF, (to >> shift) & 0xFF, share);
        const int byte = std::clamp(toInt(level + 0.5), 0, 0xFF);
        word += DIGITS[byte / 16];
        word += DIGITS[byte % 16];
    }
    return word;
}

}  // namespace

Value Value::literal(std::string_view word) {
    Value value{std::string(word)};
    const auto number = value.asNumber();
    // "1.5" becomes a number, but "1.50" and "+5" would print differently and stay words, which
    // `asNumber` can still read.
    return number && Value(*number).text() == word ? Value(*number) : value;
}

std::optional<double> Value::parsedNumber() const {
    std::string_view word = std::get<std::string>(_held);
    // `from_chars` does not accept a leading plus.
    if (word.starts_with('+')) word.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word must be used up, so "12px" is no number; "inf" and "nan" parse but are
    // refused as not finite.
    if (error != std::errc{} || end != word.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<Argb> Value::asColor() const {
    const std::string* word = std::get_if<std::string>(&_held);
    if (!word) return std::nullopt;
    if (*word == "none") return 0;
    if (!word->starts_with('#')) return std::nullopt;

    Argb digits = 0;
    const char* last = word->data() + word->size();
    if (std::from_chars(word->data() + 1, last, digits, 16).ptr != last) return std::nullopt;
    switch (word->size() - 1) {
        case 3:
            // Each digit moves to its own byte and is doubled by the factor: f80 spreads to 0F0800
            // and becomes FF8800. `~RGB` makes the colour opaque.
            return ~RGB | ((digits & 0xF00) << 8 | (digits & 0xF0) << 4 | (digits & 0xF)) * 0x11;
        case 6:
            return ~RGB | digits;
        case 8:
            // The word ends with its alpha, which belongs in the top byte.
            return digits << 24 | digits >> 8;
        default:
            return std::nullopt;
    }
}

double Value::number() const {
    if (const auto number = asNumber()) return *number;
    throw Mistake(inQuotes(text()) + " is no number");
}

std::string Value::text() const {
    if (const std::string* word = std::get_if<std::string>(&_held)) return *word;
    // Ten digits hide the rounding of sums such as 0.1 + 0.2, and adding 0 drops the sign of −0.
    char digits[32];
    const double number = std::get<double>(_held) + 0.0;
    return {digits, std::to_chars(digits, std::end(digits), number, std::chars_format::general, 10).ptr};
}

bool Value::isTrue() const {
    // Tried first, so that words such as "0.0" are false as well.
    if (const auto number = asNumber()) return *number != 0;
    const std::string& word = std::get<std::string>(_held);
    return !word.empty() && word != "none" && word != "false";
}

Value Value::toward(const Value& goal, double share) const {
    // Two values that share neither reading keep the start at any share, even at 1.
    if (const auto from = asNumber(), to = goal.asNumber(); from && to) return *from + (*to - *from) * share;
    if (const auto from = asColor(), to = goal.asColor(); from && to) {
        return Value(mixedColor(*from, *to, share));
    }
    return *this;
}

}  // namespace platform::clips
