#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/graphics/Bitmap.h"

namespace platform::clips {

/// A number or a word. Each reads as the other where it can, and colours are words.
class Value {
public:
    Value(double number = 0) : _held(number) {}
    explicit Value(std::string word) : _held(std::move(word)) {}

    /// A number when that would print the same, so that "07" keeps its zero.
    static Value literal(std::string_view word);

    std::optional<double> asNumber() const {
        if (const double* number = std::get_if<double>(&_held)) return *number;
        return parsedNumber();
    }
    std::optional<Argb> asColor() const;
    /// Throws a `Mistake` for a word that is no number.
    double number() const;
    std::string text() const;
    /// False for 0, "", "none" and "false".
    bool isTrue() const;

    /// Numbers and colours move by the share; any other word holds.
    Value toward(const Value& goal, double share) const;

private:
    std::optional<double> parsedNumber() const;

    std::variant<double, std::string> _held;
};

}  // namespace platform::clips
