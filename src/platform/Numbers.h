#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace platform {

/// Cuts toward zero. Not-a-number gives 0, and what does not fit gives the nearest `int`.
constexpr int toInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (value >= Limits::max()) return Limits::max();
    if (value <= Limits::min()) return Limits::min();
    return value > Limits::min() ? static_cast<int>(value) : 0;
}

/// The shortest decimal form that reads back as the same number: "1", "2.5", "NaN".
std::string toText(double value);

}  // namespace platform
