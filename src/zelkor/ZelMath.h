#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>

#include "platform/Numbers.h"
#include "zelkor/ZelPoint.h"

using platform::toInt;

/// Angles in degrees run clockwise on the screen, since y points down.
class ZelMath {
public:
    /// A speed cap of exactly this value caps nothing.
    static constexpr double NO_LIMIT = 10000;

    static double floor(double x) { return std::floor(x); }
    static double ceil(double x) { return std::ceil(x); }
    static double abs(double x) { return std::abs(x); }
    /// Both bounds are excluded.
    static bool range(double v, double lo, double hi) { return v > lo && v < hi; }
    /// A tie gives `b`.
    static double closest(double v, double a, double b) { return abs(v - a) < abs(v - b) ? a : b; }

    /// Starts the generator from a draw in [0, 1); the registry does so with the platform's.
    static void seed(double draw);
    /// Both bounds are included.
    static int randomRangeInt(int lo, int hi);
    static double randomRangeNumber(double lo, double hi) { return random() * (hi - lo) + lo; }
    /// From 0 to 1, both included.
    static double random();

    static bool equal(double a, double b, double eps = 0.00001) { return abs(a - b) <= eps; }
    static double remap(double v, double a1, double a2, double b1, double b2) {
        return b1 + (b2 - b1) * (v - a1) / (a2 - a1);
    }
    static double trimToRange(double v, double lo, double hi) { return v > hi ? hi : v < lo ? lo : v; }
    static double lerp(double a, double b, double t) { return a + t * (b - a); }

    /// Touching at an end counts; parallel segments never cross.
    static bool linesCross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                           double y4) {
        return linesCrossPoint({x1, y1}, {x2, y2}, {x3, y3}, {x4, y4});
    }
    static bool linesCrossPoint(ZelPoint a1, ZelPoint a2, ZelPoint b1, ZelPoint b2,
                                ZelPoint* crossing = nullptr);

    static double distance(double x1, double y1, double x2, double y2) {
        return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    }
    /// From point 1 to point 2, in radians; `norm` makes it positive.
    static double angle(double x1, double y1, double x2, double y2, bool norm = true);
    static double angleDeg(double x1, double y1, double x2, double y2, bool norm = true);
    static ZelPoint rotateDeg(double x, double y, double pivotX, double pivotY, double degrees);
    static ZelPoint rotatePointDeg(ZelPoint point, ZelPoint pivot, double degrees) {
        return rotateDeg(point.x, point.y, pivot.x, pivot.y, degrees);
    }

    static double toDegrees(double radians) { return radians * 180 / std::numbers::pi; }
    static double toRadians(double degrees) { return degrees * std::numbers::pi / 180; }
    /// Adds or takes away one turn at most.
    static double normAngleDeg(double degrees) { return foldOnce(degrees, 360); }
    static double normAngle(double radians) { return foldOnce(radians, 2 * std::numbers::pi); }

    static double toPercent(double v, double total) { return v / total * 100; }
    static double fromPercent(double percent, double total) { return percent * total / 100; }
    /// Minus infinity for no values.
    static double maxFrom(std::span<const double> values);
    /// Infinity for no values.
    static double minFrom(std::span<const double> values);

    /// The velocity after the current frame; drag acts only without acceleration, and never reverses.
    static double calcVelocity(double v, double acceleration = 0, double drag = 0, double max = NO_LIMIT);

private:
    static double foldOnce(double a, double turn) { return a < 0 ? turn + a : a >= turn ? a - turn : a; }

    static inline std::uint32_t _state = 1;
};
