/*
 * Keeps two constant tables, one of the functions that expressions call and one of the eases that
 * shape the way between keyframes, and finds their entries by name. Each function takes three
 * numbers, so that one pointer type fits them all, and ignores those beyond its arity. What a
 * lookup returns stays valid for the whole run.
 */
#include "platform/clips/script/Functions.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/clips/ClipError.h"

namespace platform::clips {
namespace {

// Multiplying by it turns degrees into radians: `sin`, `cos` and `atan2` work in degrees.
constexpr double DEGREE = std::numbers::pi / 180;

// Gives a repeatable number from 0 up to, but not including, 1: the same seed gives the same
// result. Adding 0.0 turns -0.0 into 0.0, whose bits differ, so that both give the same number.
// The last step keeps the top 53 bits, as many as a double holds exactly.
double noise(double seed) {
    auto bits = std::bit_cast<std::uint64_t>(seed + 0.0) + 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
}

// `clamp` applies the upper bound last, so it wins when the bounds are crossed: clamp(5, 8, 3) is
// 3. `lerp` does not limit its share, so 1.5 goes beyond `b`.
constexpr Function FUNCTIONS[] = {
    {"sin", 1, [](double a, double, double) { return std::sin(a * DEGREE); }},
    {"cos", 1, [](double a, double, double) { return std::cos(a * DEGREE); }},
    {"atan2", 2, [](double y, double x, double) { return std::atan2(y, x) / DEGREE; }},
    {"abs", 1, [](double a, double, double) { return std::abs(a); }},
    {"min", 2, [](double a, double b, double) { return std::min(a, b); }},
    {"max", 2, [](double a, double b, double) { return std::max(a, b); }},
    {"floor", 1, [](double a, double, double) { return std::floor(a); }},
    {"ceil", 1, [](double a, double, double) { return std::ceil(a); }},
    {"round", 1, [](double a, double, double) { return std::round(a); }},
    {"sqrt", 1, [](double a, double, double) { return std::sqrt(a); }},
    {"pow", 2, [](double a, double b, double) { return std::pow(a, b); }},
    {"clamp", 3, [](double a, double low, double high) { return std::min(std::max(a, low), high); }},
    {"lerp", 3, [](double a, double b, double share) { return a + (b - a) * share; }},
    {"noise", 1, [](double a, double, double) { return noise(a); }},
};

double overshoot(double t) {
    constexpr double PULL = 1.70158;  // Goes a tenth too far.
    const double left = t - 1;
    return 1 + left * left * ((PULL + 1) * left + PULL);
}

/// A fall and three hops, each a quarter as high as the one before.
double bounce(double t) {
    // The pieces last 1, 1, 0.5 and 0.25, which makes 2.75 in all.
    const double time = t * 2.75;
    // A parabola that is 1 - `height` at `top`. The first hop starts at time 1 with 0.25 + 0.75 =
    // 1, just where the fall ends.
    const auto hop = [time](double top, double height) { return (time - top) * (time - top) + 1 - height; };
    if (time < 1) return hop(0, 1);
    if (time < 2) return hop(1.5, 1.0 / 4);
    return time < 2.5 ? hop(2.25, 1.0 / 16) : hop(2.625, 1.0 / 64);
}

struct NamedEase {
    std::string_view name;
    Ease ease;
};

// `elastic` ends at about 1.0005 and `hold` stays at 0, but `Track::at` takes the value of a
// keyframe itself once its frame is reached.
constexpr NamedEase EASES[] = {
    {"linear", [](double t) { return t; }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return t * (2 - t); }},
    {"inout", [](double t) { return (1 - std::cos(t * std::numbers::pi)) / 2; }},
    {"back", overshoot},
    {"bounce", bounce},
    {"elastic", [](double t) { return 1 - std::exp2(-10 * t) * std::cos(t * 1200 * DEGREE); }},
    {"hold", [](double) { return 0.0; }},
};

}  // namespace

const Function& Function::named(std::string_view name) {
    const auto found = std::ranges::find(FUNCTIONS, name, &Function::name);
    if (found == std::end(FUNCTIONS)) throw Mistake("unknown function " + inQuotes(name));
    return *found;
}

Ease easeNamed(std::string_view name) {
    const auto found = std::ranges::find(EASES, name, &NamedEase::name);
    if (found == std::end(EASES)) throw Mistake("unknown ease " + inQuotes(name));
    return found->ease;
}

}  // namespace platform::clips
