/*
 * Turns one word of the script into an expression tree in a single pass from left to right, and
 * finds signs that stand outside quotes and braces. `word` separates plain text from the parts in
 * braces; each of those goes down through `choice`, `binary` and `unary`, which climb back to
 * `choice` for parentheses and arguments. They share `_rest`, the text still to be read, and take
 * what they understand from its front.
 */
#include "platform/clips/script/WordParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

#include "platform/clips/ClipError.h"

namespace platform::clips {
namespace {

using Kind = Expression::Kind;

// A higher precedence binds tighter.
struct Operator {
    std::string_view sign;
    int precedence;
    Kind kind;
};

/// A sign stands before any other that it begins with.
constexpr Operator OPERATORS[] = {
    {"||", 1, Kind::OR},       {"&&", 2, Kind::AND},      {"==", 3, Kind::EQUAL},   {"!=", 3, Kind::UNEQUAL},
    {"<=", 4, Kind::AT_MOST},  {">=", 4, Kind::AT_LEAST}, {"<", 4, Kind::LESS},     {">", 4, Kind::GREATER},
    {"+", 5, Kind::ADD},       {"-", 5, Kind::SUBTRACT},  {"*", 6, Kind::MULTIPLY}, {"/", 6, Kind::DIVIDE},
    {"%", 6, Kind::REMAINDER},
};

Expression constant(Value value) {
    return {.constant = std::move(value)};
}

// The operands are moved in one by one, since an initializer list would copy them.
template <class... Operands>
Expression operation(Kind kind, Operands... operands) {
    Expression result{kind};
    result.operands.reserve(sizeof...(operands));
    (result.operands.push_back(std::move(operands)), ...);
    return result;
}

// The cast is needed because `isalnum` is undefined for negative values, which a plain `char` can
// have.
bool isNameCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
}

class Parser {
public:
    explicit Parser(std::string_view word) : _word(word), _rest(word) {}

    Expression word() {
        Expression joined{Kind::JOIN};
        std::string literal;
        const auto flush = [&] {
            // Text beside a part in braces stays a word, even if it looks like a number.
            if (!literal.empty()) joined.operands.push_back(constant(Value(std::exchange(literal, {}))));
        };
        while (!_rest.empty()) {
            const char character = take(1)[0];
            if (character == '{') {
                flush();
                joined.operands.push_back(choice());
                expect("}");
            } else if (character == '\\' && !_rest.empty()) {
                // `\n` is a line break, and any other escaped character stands for itself, so `\{`
                // is a plain brace. A backslash at the very end falls through and is kept.
                const char escaped = take(1)[0];
                literal += escaped == 'n' ? '\n' : escaped;
            } else if (character != '"') {
                literal += character;
            }
        }
        // Only a word without braces can become a number here.
        if (joined.operands.empty()) return constant(Value::literal(literal));
        flush();
        // A single operand means one part in braces and nothing around it, so it is returned as it
        // is, without a join.
        return joined.operands.size() == 1 ? std::move(joined.operands[0]) : std::move(joined);
    }

private:
    Expression choice() {
        Expression condition = binary(1);
        if (!accept("?")) return condition;
        Expression yes = choice();
        expect(":");
        // The last branch is a whole choice again, so a ? b : c ? d : e reads as a ? b : (c ? d :
        // e).
        return operation(Kind::CHOICE, std::move(condition), std::move(yes), choice());
    }

    // Reads operators of at least the given precedence. The right side asks for one level more,
    // which groups equals from the left: in 8 - 3 - 2 the right side of the first minus stops at
    // 3, giving (8 - 3) - 2. In 1 + 2 * 3 it takes 2 * 3.
    Expression binary(int leastPrecedence) {
        Expression left = unary();
        for (;;) {
            const auto next = std::ranges::find_if(OPERATORS, [&](const Operator& candidate) {
                // The precedence must be tested first, because `accept` consumes the sign, and one
                // that binds too loosely belongs to a caller further up.
                return candidate.precedence >= leastPrecedence && accept(candidate.sign);
            });
            if (next == std::end(OPERATORS)) return left;
            left = operation(next->kind, std::move(left), binary(next->precedence + 1));
        }
    }

    Expression unary() {
        // Written as 0 - x. It takes only the next operand, so -2 * 3 is (0 - 2) * 3.
        if (accept("-")) return operation(Kind::SUBTRACT, constant(0), unary());
        if (accept("!")) return operation(Kind::NOT, unary());
        if (accept("(")) {
            Expression inner = choice();
            expect(")");
            return inner;
        }
        if (accept("'")) {
            // The quoted text is parsed as a word of its own, with escapes and braces, and ends at
            // the next single quote in any case. When there is none, `take` gets all the rest and
            // the `expect` below throws.
            Expression quoted = Parser(take(_rest.find('\''))).word();
            expect("'");
            return quoted;
        }
        if (accept("#")) return constant(Value("#" + std::string(takeName())));
        // The spaces are gone by now, since each failed `accept` above skips them too. A lone "."
        // counts as a number here and fails in `number`.
        const bool isNumber = _rest.find_first_of("0123456789.") == 0;
        return isNumber ? number() : nameOrCall();
    }

    Expression number() {
        double value = 0;
        const auto [end, error] = std::from_chars(_rest.begin(), _rest.end(), value);
        if (error != std::errc{}) throw missing("a number");
        take(end - _rest.begin());
        return constant(value);
    }

    Expression nameOrCall() {
        const std::string_view name = takeName();
        if (name.empty()) throw missing("a value");
        if (!accept("(")) return {.kind = Kind::NAME, .name = name};

        Expression call{.kind = Kind::CALL, .function = &Function::named(name)};
        // Reads at least one argument, so empty parentheses are a mistake.
        do {
            call.operands.push_back(choice());
        } while (accept(","));
        expect(")");
        if (std::ssize(call.operands) != call.function->arity) {
            throw Mistake(inQuotes(name) + " takes " + std::to_string(call.function->arity) + " value(s)");
        }
        return call;
    }

    // Takes less when less is left, so a count of `npos` takes everything.
    std::string_view take(std::size_t count) {
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view takeName() {
        return take(std::ranges::find_if_not(_rest, isNameCharacter) - _rest.begin());
    }

    bool accept(std::string_view sign) {
        while (_rest.starts_with(' ')) take(1);
        // Consumes the sign only when it is there, which lets callers try one sign after another.
        return _rest.starts_with(sign) && !take(sign.size()).empty();
    }

    void expect(std::string_view sign) {
        if (!accept(sign)) throw missing(inQuotes(sign));
    }

    Mistake missing(const std::string& what) const {
        const std::string where = _rest.empty() ? "at the end of " : "before " + inQuotes(_rest) + " in ";
        return Mistake("expected " + what + " " + where + inQuotes(_word));
    }

    std::string_view _word;
    std::string_view _rest;
};

}  // namespace

Expression parseWord(std::string_view word) {
    return Parser(word).word();
}

// `wanted` must not be empty. Braces count inside quotes too, while quotes inside braces do not.
std::size_t findBare(std::string_view text, std::string_view wanted) {
    bool isQuoted = false;
    int openBraces = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char character = text[i];
        if (character == wanted[0] && !isQuoted && openBraces == 0 && text.substr(i).starts_with(wanted)) {
            return i;
        }
        // Steps over the escaped character, so that an escaped quote or brace changes nothing.
        if (character == '\\') ++i;
        if (character == '"' && openBraces == 0) isQuoted = !isQuoted;
        if (character == '{') ++openBraces;
        if (character == '}' && openBraces > 0) --openBraces;
    }
    // Reached only when nothing was found; a match returns before any later quote is looked at.
    if (isQuoted) throw Mistake("a quote is not closed");
    return std::string_view::npos;
}

}  // namespace platform::clips
