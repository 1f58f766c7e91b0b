#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/clips/ClipError.h"
#include "platform/clips/script/Expression.h"

namespace platform::clips {

enum class Keyword {
    LET,
    FOR,
    IF,
    ELSE,
    TABLE,
    ROW,
    CLIP,
    KEYFRAME,
    PIECE,
    USE,
    GROUP,
    TEXT,
    RECT,
    OVAL,
    MASK
};

// clang-format off
enum class Property {
    X, Y, ROT, SCALE, SX, SY, SKEW, ALPHA, TINT, MIX, GLOW, BLUR, STRENGTH, BLEND, FROM, TO, NAME, EASE,
    LOOP, FRAME, SIZE, WRAP, FIT, LEADING, FILL, OUTLINE, LINE, ALIGN, W, H, RADIUS,
    OTHER,  ///< A parameter, or a name that `let` defines.
};
// clang-format on

/// One `name=value`.
struct Setting {
    std::string_view name;
    Property property;
    Expression value;
};

/// A word of a line, or both ends of a range.
struct Argument {
    Expression value;
    std::optional<Expression> last{};
    bool mayCountDown = false;  ///< 5..1 does, but 1..{count} is empty for a count of 0.
};

/// A line of a clip file, with the lines that are indented under it.
struct Line {
    Place place;
    Keyword keyword = Keyword::GROUP;
    std::vector<std::string_view> names;  ///< The counter of a `for`, or a table and its columns.
    std::vector<Argument> arguments;
    std::vector<Setting> settings;
    std::vector<Line> children;
    bool hasKeyframes = false;  ///< Directly, or within its `for` and `if` lines.
    std::optional<ClipError>
        fault;  ///< The first in or under it, kept until needed; a clip's goes no higher.

    bool isControl() const { return keyword <= Keyword::ELSE; }
    bool isLayer() const { return keyword >= Keyword::PIECE; }
    /// Its first word after the keyword, worked out.
    Value argument(const Scope& scope) const { return arguments.front().value.evaluate(scope); }
    const Setting* setting(std::string_view name) const;
};

/// The outermost lines of a clip file. They point into its name and its text.
std::vector<Line> parseLines(std::string_view file, std::string_view text);

}  // namespace platform::clips
