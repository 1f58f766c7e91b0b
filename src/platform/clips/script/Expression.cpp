/*
 * Works out the value of an expression tree by recursion, looking names up in the scope.
 * `evaluate` chooses by kind; the kinds its switch does not list go to `calculate`, which works on
 * two numbers. The tree itself is not changed, so one expression can be evaluated again with
 * another scope, as happens from frame to frame.
 */
#include "platform/clips/script/Expression.h"

#include <array>
#include <cmath>

namespace platform::clips {
namespace {

using Kind = Expression::Kind;

// Compares as numbers only if both sides have one; otherwise both are compared as texts.
bool areEqual(const Value& left, const Value& right) {
    const auto a = left.asNumber();
    const auto b = right.asNumber();
    return a && b ? *a == *b : left.text() == right.text();
}

// Adds only if both sides are numbers: 2 and 3 give 5, but 2 and "a" give the text "2a".
Value sum(const Value& left, const Value& right) {
    const auto a = left.asNumber();
    const auto b = right.asNumber();
    return a && b ? Value(*a + *b) : Value(left.text() + right.text());
}

double calculate(Kind kind, double a, double b) {
    switch (kind) {
        case Kind::LESS:
            return a < b;
        case Kind::AT_MOST:
            return a <= b;
        case Kind::GREATER:
            return a > b;
        case Kind::AT_LEAST:
            return a >= b;
        case Kind::SUBTRACT:
            return a - b;
        case Kind::MULTIPLY:
            return a * b;
        case Kind::DIVIDE:
            return a / b;
        // For -1 and 4 the floor is -1, so the result is 3, where `std::fmod` would give -1. A
        // divisor of 0 gives NaN and throws nothing here.
        default:
            // With the divisor's sign, so that a phase wraps the same on both sides of 0.
            return a - b * std::floor(a / b);
    }
}

double call(const Expression& call, const Scope& scope) {
    // There is room for three operands and no more; places that the call does not fill stay 0.
    std::array<double, 3> arguments{};
    for (std::size_t i = 0; i < call.operands.size(); ++i) {
        arguments[i] = call.operands[i].evaluate(scope).number();
    }
    return call.function->apply(arguments[0], arguments[1], arguments[2]);
}

Value join(const std::vector<Expression>& parts, const Scope& scope) {
    std::string word;
    for (const Expression& part : parts) word += part.evaluate(scope).text();
    return Value(std::move(word));
}

}  // namespace

Value Expression::evaluate(const Scope& scope) const {
    // Evaluates an operand only when called, so a mistake in the branch not chosen, or to the
    // right of an `OR` or `AND` already decided, is never raised.
    const auto operand = [&](int index) { return operands[index].evaluate(scope); };
    switch (kind) {
        case Kind::CONSTANT:
            return constant;
        case Kind::NAME:
            return scope.at(name);
        case Kind::CALL:
            return call(*this, scope);
        case Kind::JOIN:
            return join(operands, scope);
        case Kind::CHOICE:
            // Operand 0 is the condition, 1 the value when it holds, 2 the value when it does not.
            return operand(operand(0).isTrue() ? 1 : 2);
        case Kind::OR:
            return operand(0).isTrue() || operand(1).isTrue();
        case Kind::AND:
            return operand(0).isTrue() && operand(1).isTrue();
        case Kind::NOT:
            return !operand(0).isTrue();
        case Kind::EQUAL:
            return areEqual(operand(0), operand(1));
        case Kind::UNEQUAL:
            return !areEqual(operand(0), operand(1));
        case Kind::ADD:
            return sum(operand(0), operand(1));
        default:
            return calculate(kind, operand(0).number(), operand(1).number());
    }
}

}  // namespace platform::clips
