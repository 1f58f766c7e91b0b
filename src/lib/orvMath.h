#pragma once

#include <algorithm>
#include <optional>

#include "lib/orvVector.h"

/// The game's own arithmetic on numbers and segments.
class orvMath {
public:
    orvMath() = delete;

    static double min3(double a, double b, double c) { return std::min({a, b, c}); }
    static double max3(double a, double b, double c) { return std::max({a, b, c}); }
    /// Both bounds are excluded.
    static bool inRange(double v, double low, double high) { return low < v && v < high; }
    /// Holds `v` within the bounds; `high` is tested first.
    static double trimToRange(double v, double low, double high) {
        return v > high ? high : std::max(v, low);
    }
    /// Whichever of `a` and `b` is nearer to `v`; a tie gives `b`.
    static double getClosest(double v, double a, double b);
    static bool aproxEqual(double a, double b, double tolerance = orvVector::TOLERANCE);

    /// `low` plus a whole number; between whole bounds, each end comes half as often as the other values.
    static double Random(double low, double high);
    static int RandomInt(int low, int high);

    /// Carries `v` from one scale to another, also beyond their ends.
    static double RemapVal(double v, double fromLow, double fromHigh, double toLow, double toHigh);
    static double Lerp(double a, double b, double t) { return a + t * (b - a); }
    static double Distance(double x1, double y1, double x2, double y2);
    static double DistanceVec(const orvVector& p, const orvVector& q);

    /// For the segments 1–2 and 3–4. Touching at an end counts; parallel segments never cross.
    static bool IsLinesCross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                             double y4);
    static std::optional<orvVector> getLinesCross(double x1, double y1, double x2, double y2, double x3,
                                                  double y3, double x4, double y4);
    /// Where the segment enters the rectangle, only if it passes right through and both ends lie outside.
    static std::optional<orvVector> getLineCrossRect(double x1, double y1, double x2, double y2, double left,
                                                     double top, double right, double bottom);
};
