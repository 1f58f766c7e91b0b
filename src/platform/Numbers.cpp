/*
 * Writes a double as text, settling the special values before the digits.
 */
#include "platform/Numbers.h"

#include <array>
#include <charconv>
#include <cmath>

namespace platform {

std::string toText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero compares equal too, and so loses its sign.
    if (value == 0) return "0";

    // 1e20 is written out in full, but 1e21 becomes 1e+21.
    const bool readsWell = std::abs(value) >= 1e-6 && std::abs(value) < 1e21;
    const auto format = readsWell ? std::chars_format::fixed : std::chars_format::scientific;
    std::array<char, 40> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), value, format).ptr};
}

}  // namespace platform
