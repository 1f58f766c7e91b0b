#pragma once

#include <string_view>
#include <vector>

#include "platform/clips/script/Functions.h"
#include "platform/clips/script/Scope.h"

namespace platform::clips {

/// A word of a clip file, with its quotes and braces understood.
struct Expression {
    enum class Kind {
        CONSTANT,
        NAME,
        CALL,
        JOIN,
        CHOICE,
        OR,
        AND,
        NOT,
        EQUAL,
        UNEQUAL,
        LESS,
        AT_MOST,
        GREATER,
        AT_LEAST,
        ADD,
        SUBTRACT,
        MULTIPLY,
        DIVIDE,
        REMAINDER,
    };

    Kind kind = Kind::CONSTANT;
    std::vector<Expression> operands{};
    Value constant{};
    std::string_view name{};
    const Function* function = nullptr;

    /// Throws a `Mistake` for an unknown name, or a word where a number must be.
    Value evaluate(const Scope& scope) const;
};

}  // namespace platform::clips
