/*
 * Arithmetic on plain numbers and on segments given by their end points; nothing is kept between
 * calls. The segment tests work with a share of the way along a segment, 0 at its first point and
 * 1 at its second, and return nothing when no share fits. Lengths come from orvVector, which in
 * turn compares and interpolates through this class.
 */
#include "lib/orvMath.h"

#include <cmath>
#include <utility>

#include "platform/Numbers.h"
#include "platform/Platform.h"

double orvMath::getClosest(double v, double a, double b) {
    return std::abs(v - a) < std::abs(v - b) ? a : b;
}

bool orvMath::aproxEqual(double a, double b, double tolerance) {
    return std::abs(b - a) <= tolerance;
}

double orvMath::Random(double low, double high) {
    // Adding a half before the floor rounds to the nearest step: for a draw r from 0 to 1,
    // Random(1, 3) gives 1 below 0.25, 2 below 0.75, and 3 from there on.
    return std::floor((high - low) * platform::random() + 0.5) + low;
}

int orvMath::RandomInt(int low, int high) {
    return platform::toInt(Random(low, high));
}

double orvMath::RemapVal(double v, double fromLow, double fromHigh, double toLow, double toHigh) {
    return toLow + (toHigh - toLow) * (v - fromLow) / (fromHigh - fromLow);
}

double orvMath::Distance(double x1, double y1, double x2, double y2) {
    return orvVector(x2 - x1, y2 - y1).len();
}

double orvMath::DistanceVec(const orvVector& p, const orvVector& q) {
    return Distance(p.x, p.y, q.x, q.y);
}

bool orvMath::IsLinesCross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                           double y4) {
    return getLinesCross(x1, y1, x2, y2, x3, y3, x4, y4).has_value();
}

std::optional<orvVector> orvMath::getLinesCross(double x1, double y1, double x2, double y2, double x3,
                                                double y3, double x4, double y4) {
    // Zero for parallel segments, even overlapping ones, and for a segment without length;
    // returning then keeps it out of the divisors below.
    const double determinant = (x2 - x1) * (y3 - y4) - (x3 - x4) * (y2 - y1);
    if (determinant == 0) return std::nullopt;

    const double t = ((x3 - x1) * (y3 - y4) - (x3 - x4) * (y3 - y1)) / determinant;
    const double s = ((x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1)) / determinant;
    const bool onBoth = 0 <= t && t <= 1 && 0 <= s && s <= 1;
    if (!onBoth) return std::nullopt;
    return orvVector(t * x2 + (1 - t) * x1, t * y2 + (1 - t) * y1);
}

std::optional<orvVector> orvMath::getLineCrossRect(double x1, double y1, double x2, double y2, double left,
                                                   double top, double right, double bottom) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // For each side: how fast the segment moves out across it, and how far inside it the segment starts.
    const std::pair<double, double> sides[] = {
        {-dx, x1 - left}, {dx, right - x1}, {-dy, y1 - top}, {dy, bottom - y1}};

    double enters = 0;
    double leaves = 1;
    for (const auto& [outward, margin] : sides) {
        if (outward == 0 && margin < 0) return std::nullopt;
        // From (-5, 5) to (15, 5) through a rectangle from 0 to 10 each way, the left side gives
        // enters = -5 / -20 = 0.25 and the right side leaves = 15 / 20 = 0.75.
        if (outward < 0) enters = std::max(enters, margin / outward);
        if (outward > 0) leaves = std::min(leaves, margin / outward);
    }
    const bool passesThrough = 0 < enters && enters < leaves && leaves < 1;
    if (!passesThrough) return std::nullopt;
    return orvVector(x1 + enters * dx, y1 + enters * dy);
}
