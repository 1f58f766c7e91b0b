/*
 * Works out random draws, segment crossings, angles, rotations, extremes and velocities from the
 * arguments it is given. Two things come from outside them: the draws share one static `_state`,
 * so each draw changes the next for every caller, and `calcVelocity` steps by `ZelG::elapsed`.
 */
#include "zelkor/ZelMath.h"

#include <algorithm>
#include <limits>

#include "zelkor/ZelG.h"

namespace {

constexpr double LARGEST_STATE = std::numeric_limits<std::uint32_t>::max();
constexpr double INFINITE = std::numeric_limits<double>::infinity();

}  // namespace

void ZelMath::seed(double draw) {
    // A state of 0 would stay 0 for good.
    _state = static_cast<std::uint32_t>(trimToRange(draw * LARGEST_STATE, 1, LARGEST_STATE));
}

// Each xor-shift can be undone, so a state that is not 0 never becomes 0 and the result stays
// above 0.
double ZelMath::random() {
    _state ^= _state << 21;
    _state ^= _state >> 3;
    _state ^= _state << 4;
    return _state * (1 / LARGEST_STATE);
}

int ZelMath::randomRangeInt(int lo, int hi) {
    // Counted in double, since `hi - lo` can overflow an int.
    const double count = static_cast<double>(hi) - lo + 1;
    // A draw of 1 lands one past `hi`: from 1 to 6, a draw of 0.5 gives 3 + 1 = 4, but 1 gives 7,
    // which is cut to 6.
    return std::min(hi, toInt(std::trunc(random() * count) + lo));
}

bool ZelMath::linesCrossPoint(ZelPoint a1, ZelPoint a2, ZelPoint b1, ZelPoint b2, ZelPoint* crossing) {
    const double denominator = (b2.y - b1.y) * (a2.x - a1.x) - (b2.x - b1.x) * (a2.y - a1.y);
    // Also 0 when a segment has no length, and when both lie on one line, even if they overlap.
    if (denominator == 0) return false;

    // How far along each segment the lines meet. For (0,0)-(4,4) and (0,4)-(4,0) the denominator
    // is -32 and both fractions are -16 / -32 = 0.5, so the crossing is (2,2).
    const double alongA = ((b2.x - b1.x) * (a1.y - b1.y) - (b2.y - b1.y) * (a1.x - b1.x)) / denominator;
    const double alongB = ((a2.x - a1.x) * (a1.y - b1.y) - (a2.y - a1.y) * (a1.x - b1.x)) / denominator;
    const bool meet = alongA >= 0 && alongA <= 1 && alongB >= 0 && alongB <= 1;
    if (meet && crossing) crossing->set(lerp(a1.x, a2.x, alongA), lerp(a1.y, a2.y, alongA));
    return meet;
}

double ZelMath::angle(double x1, double y1, double x2, double y2, bool norm) {
    const double radians = std::atan2(y2 - y1, x2 - x1);
    return norm ? normAngle(radians) : radians;
}

double ZelMath::angleDeg(double x1, double y1, double x2, double y2, bool norm) {
    // Asked for without folding, so that the one fold is done in degrees: straight up is -90, then
    // 270.
    const double degrees = angle(x1, y1, x2, y2, false) / std::numbers::pi * 180;
    return norm ? normAngleDeg(degrees) : degrees;
}

ZelPoint ZelMath::rotateDeg(double x, double y, double pivotX, double pivotY, double degrees) {
    if (degrees == 0) return {x, y};
    const double cos = std::cos(toRadians(degrees));
    const double sin = std::sin(toRadians(degrees));
    const double dx = x - pivotX;
    const double dy = y - pivotY;
    return {pivotX + dx * cos - dy * sin, pivotY + dx * sin + dy * cos};
}

double ZelMath::maxFrom(std::span<const double> values) {
    return values.empty() ? -INFINITE : std::ranges::max(values);
}

double ZelMath::minFrom(std::span<const double> values) {
    return values.empty() ? INFINITE : std::ranges::min(values);
}

double ZelMath::calcVelocity(double v, double acceleration, double drag, double max) {
    if (acceleration != 0) {
        v += acceleration * ZelG::elapsed;
    } else if (drag != 0) {
        const double loss = drag * ZelG::elapsed;
        // A loss larger than the speed stops it: with v = 5 and a loss of 8, -3 is not above 0 and
        // 13 is not below 0, so v becomes 0.
        v = v - loss > 0 ? v - loss : v + loss < 0 ? v + loss : 0;
    }
    return v == 0 || max == NO_LIMIT ? v : trimToRange(v, -max, max);
}
