/*
 * Pins down the edge cases of the number, segment and vector helpers: which bounds count, how ties
 * fall, and what parallel lines or a zero vector give. Points are compared with the vector's own
 * isEqual, and a function that may find no crossing returns an optional.
 */
#include <gmock/gmock.h>

#include <map>

#include "lib/orvMath.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return arg.isEqual(orvVector(x, y));
}

using testing::Optional;

TEST(orvMath, BoundsAndTies) {
    EXPECT_FALSE(orvMath::inRange(1, 1, 2));
    EXPECT_EQ(orvMath::trimToRange(-5, 0, 1), 0);
    EXPECT_EQ(orvMath::getClosest(5, 4, 6), 6);
    // Values outside the source range are extrapolated, not clamped: (850 - 100) / 500 = 1.5, and
    // 1 - 1.5 = -0.5.
    EXPECT_EQ(orvMath::RemapVal(850, 100, 600, 1, 0), -0.5);
}

TEST(orvMath, TheEndsOfARandomRangeComeHalfAsOften) {
    const platform::HeadlessPlatform machine;
    std::map<int, int> counts;
    for (int draw = 0; draw < 4000; ++draw) ++counts[orvMath::RandomInt(-1, 1)];
    EXPECT_EQ(counts.size(), 3u);
    // An end gets a quarter of the draws and the middle half. The tolerance of 120 is over four
    // standard deviations of about 27.
    EXPECT_NEAR(counts[-1], 1000, 120);
    EXPECT_NEAR(counts[1], 1000, 120);
}

TEST(orvMath, SegmentsCrossWithinTheirEndsUnlessParallel) {
    EXPECT_THAT(orvMath::getLinesCross(0, 0, 8, 4, 1, 3, 3, -1), Optional(IsAt(2, 1)));
    // Meeting at (1, 1), the very end of the first segment, counts as crossing.
    EXPECT_TRUE(orvMath::IsLinesCross(0, 0, 1, 1, 0, 2, 2, 0));
    EXPECT_FALSE(orvMath::IsLinesCross(0, 0, 0.9, 0.9, 0, 2, 2, 0));
    EXPECT_FALSE(orvMath::IsLinesCross(0, 2, 2, 0, 0, 0, 0.9, 0.9));
    // These overlap from (1, 1) to (2, 2), but parallel segments give no crossing.
    EXPECT_FALSE(orvMath::IsLinesCross(0, 0, 2, 2, 1, 1, 3, 3));
}

TEST(orvMath, OnlyASegmentThatPassesThroughEntersARectangle) {
    const auto entry = [](double x1, double y1, double x2, double y2) {
        return orvMath::getLineCrossRect(x1, y1, x2, y2, 0, 0, 10, 10);
    };
    EXPECT_THAT(entry(-1, 5, 11, 5), Optional(IsAt(0, 5)));
    // The segment crosses y = 10 at x = 7 and y = 0 at x = 2; the crossing nearer its start is
    // returned.
    EXPECT_THAT(entry(8, 12, 1, -2), Optional(IsAt(7, 10)));
    EXPECT_FALSE(entry(5, 5, 20, 5)) << "starts inside";
    EXPECT_FALSE(entry(20, 5, 5, 5)) << "ends inside";
    EXPECT_FALSE(entry(-1, 11, 11, 11)) << "runs beside it";
    EXPECT_FALSE(entry(-1, 1, 1, -1)) << "touches a corner";
}

TEST(orvVector, LengthsChangeAlongTheDirectionAndZeroStaysZero) {
    orvVector v(3, 4);
    EXPECT_THAT(v.norm(), IsAt(0.6, 0.8));
    v.trimLen(6);
    EXPECT_THAT(v, IsAt(3, 4));
    v.trimLen(2.5);
    EXPECT_THAT(v, IsAt(1.5, 2));

    orvVector zero;
    zero.setLen(3);
    EXPECT_THAT(zero, IsAt(0, 0));
}

TEST(orvVector, TurnsAndProjects) {
    orvVector v(2, 1);
    v.rotDeg(90);
    EXPECT_THAT(v, IsAt(-1, 2));
    // The length of the target does not matter, just its direction.
    EXPECT_THAT(v.ProjOnVec({5, 0}), IsAt(-1, 0));
    EXPECT_DOUBLE_EQ(orvVector(-1, -1).getAngleDegNorm(), -135);
}

}  // namespace
