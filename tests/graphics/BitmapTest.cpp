/*
 * Checks the pixels that Bitmap and Glow produce against a picture built in a simpler way or
 * against expected colours and bounds. The sources from numbered() make a shifted, mirrored or
 * lost pixel show up at once. Plain moves have to match exactly, while mixed colours are mostly
 * compared with isNear(), which leaves room for rounding.
 */
#include <unistd.h>

#include <climits>
#include <cmath>
#include <numbers>

#include "graphics/Pictures.h"
#include "platform/Files.h"
#include "platform/graphics/Glow.h"

namespace platform {
namespace {

/// Opaque, and no two pixels alike.
Bitmap numbered(int width, int height) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        // x takes the low 12 bits and y the 12 above them, so (3, 2) becomes 0xFF002003. Sides of
        // up to 4096 keep the values apart and out of the alpha.
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, BLACK | y << 12 | x);
    }
    return picture;
}

TEST(Bitmap, TransfersAreCutByBothPictures) {
    const Bitmap source = numbered(6, 6);
    Bitmap copied(5, 5);
    Bitmap blended(5, 5);
    Bitmap merged(5, 5);
    // The area reaches beyond the source. Source column 0 lands on 3 and row 2 on 0, so two
    // columns fit before the right edge, and of rows 1 to 3 the first falls off the top. That
    // leaves 2 × 2 pixels at (3, 0).
    const PixelRect area{-2, 1, 20, 3};
    copied.copy(source, area, 1, -1);
    blended.blend(source, area, 1, -1);
    merged.merge(source, area, 1, -1, {});

    EXPECT_EQ(copied.visibleBounds(), (PixelRect{3, 0, 2, 2}));
    EXPECT_EQ(copied.pixel(3, 0), source.pixel(0, 2));
    EXPECT_EQ(blended, copied);
    EXPECT_EQ(merged, copied);
}

TEST(Bitmap, ScrollsWithinItself) {
    const Bitmap original = numbered(8, 8);
    // Source and target overlap. A loop running forwards would read pixels it has already
    // overwritten in one direction, a loop running backwards in the other, so both are tried.
    for (const int step : {-2, 2}) {
        Bitmap expected = original;
        expected.copy(original, original.rect(), step, step);
        Bitmap copied = original;
        copied.copy(copied, copied.rect(), step, step);
        Bitmap blended = original;
        blended.blend(blended, blended.rect(), step, step);
        EXPECT_EQ(copied, expected);
        EXPECT_EQ(blended, expected);
    }
}

TEST(Bitmap, ACropKeepsItsAreaInItsOwnMemoryAndDrawsLikeACopy) {
    const Bitmap original = numbered(9, 7);
    for (const PixelRect area : {PixelRect{2, 3, 5, 4}, PixelRect{0, 0, 3, 7}, PixelRect{8, 0, 1, 1},
                                 PixelRect{0, 1, 9, 5}, PixelRect{0, 0, 9, 7}}) {
        Bitmap expected(area.width, area.height);
        expected.copy(original, area, 0, 0);
        Bitmap cropped = original;
        const Pixel* memory = cropped.row(0).data();
        cropped.crop(area);
        EXPECT_EQ(cropped, expected);
        EXPECT_EQ(cropped.row(0).data(), memory);
        // Drawing goes by the new shape, not the old.
        Bitmap drawn(area.width, area.height);
        drawn.blend(cropped, cropped.rect(), 0, 0);
        EXPECT_EQ(drawn, expected);
    }
}

TEST(Bitmap, BlendModesAndFadesGiveTheSameColourOnEveryPath) {
    // Half of 0x80 over 0x40 gives 0x60. ADD stops at 0xFF where 0x40 + 0xC0 would pass it, and
    // MULTIPLY gives 0x80 × 0x40 / 0xFF = 0x20. A fade that is not a number draws nothing.
    const struct {
        DrawOptions options;
        Argb expected;
    } cases[] = {
        {{}, 0xFF8040FF},
        {{.alpha = 0.5}, 0xFF608080},
        {{.alpha = 0.25}, 0xFF50A040},
        {{.alpha = NOT_A_NUMBER}, 0xFF40C000},
        {{.blend = BlendMode::ADD}, 0xFFC0FFFF},
        {{.blend = BlendMode::MULTIPLY}, 0xFF203000},
        {{.blend = BlendMode::DIFFERENCE}, 0xFF4080FF},
        {{.blend = BlendMode::ERASE}, 0},
    };
    const Bitmap source(8, 8, 0xFF8040FF);
    for (const auto& [options, expected] : cases) {
        // Straight, mirrored and slanted, each about (4, 4), so that the pixel checked stays
        // covered.
        for (Matrix matrix : {Matrix(), Matrix().scale(-1, 1), Matrix().rotate(0.3)}) {
            Bitmap target(8, 8, 0xFF40C000);
            target.draw(source, Matrix().translate(-4, -4).concat(matrix).translate(4, 4), options);
            EXPECT_TRUE(isNear(target.pixel(4, 4), expected));
        }
    }
}

TEST(Bitmap, AMirrorSnapsToTheGridAndHeedsTheClip) {
    const Bitmap source = numbered(600, 60);
    const PixelRect clip{3, 2, 560, 50};
    Bitmap target(580, 60);
    // The shifts round to 590 and -3. Mirrored, source column s then covers target column 589 - s.
    target.draw(source, Matrix().scale(-1, 1).translate(589.6, -3.4), {.clip = clip});

    Bitmap expected(580, 60);
    for (int y = clip.y; y < clip.bottom(); ++y) {
        for (int x = clip.x; x < clip.right(); ++x) expected.setPixel(x, y, source.pixel(589 - x, y + 3));
    }
    EXPECT_EQ(target, expected);
}

TEST(Bitmap, AQuarterTurnIsClockwiseAndLosesNothing) {
    const Bitmap source = numbered(40, 300);
    Bitmap expected(304, 44);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) expected.setPixel(301 - y, 2 + x, source.pixel(x, y));
    }
    for (const bool smoothing : {false, true}) {
        Bitmap target(304, 44);
        // The computed cosine of a quarter turn is about 6e-17 and not 0. It must still count as a
        // straight turn, or smoothing would mix neighbouring pixels.
        target.draw(source, Matrix().rotate(std::numbers::pi / 2).translate(302, 2),
                    {.smoothing = smoothing});
        EXPECT_EQ(target, expected) << smoothing;
    }
}

TEST(Bitmap, AStretchedPictureKeepsHardEndsAndASlantedOneGetsSoftOnes) {
    Bitmap source(2, 1, RED);
    source.setPixel(1, 0, BLUE);
    Bitmap target(50, 50);
    target.draw(source, Matrix().scale(15, 4).translate(5, 5));
    EXPECT_EQ(target.visibleBounds(), (PixelRect{5, 5, 30, 4}));
    EXPECT_EQ(target.pixel(5, 5), RED);
    EXPECT_EQ(target.pixel(34, 8), BLUE);
    // The middle of pixel 17 lies at (17.5 - 5) / 15 = 0.83 in the source, a third of the way from
    // the red centre at 0.5 to the blue one at 1.5. Outside those centres the colour stays pure,
    // which keeps the ends hard.
    EXPECT_TRUE(isNear(target.pixel(17, 6), 0xFFAA0055));

    Bitmap slanted(50, 50);
    slanted.draw(Bitmap(10, 10, RED), Matrix().rotate(0.5).translate(20, 10));
    double covered = 0;
    for (int y = 0; y < 50; ++y) {
        for (const Pixel pixel : slanted.row(y)) covered += alphaOf(pixel) / 255.0;
    }
    EXPECT_NEAR(covered, 100, 1);
    EXPECT_NE(slanted.visibleBounds(), boundsOf(slanted, RED));
}

TEST(Bitmap, WildNumbersAreHarmless) {
    const Bitmap source(4, 4, RED);
    for (const double wild : {NOT_A_NUMBER, INFINITE, -INFINITE, 1e300, -1e18, 3e9, 1e-300, 0.0}) {
        for (const auto field : {&Matrix::a, &Matrix::b, &Matrix::c, &Matrix::d, &Matrix::tx, &Matrix::ty}) {
            for (Matrix matrix : {Matrix(), Matrix().scale(-1, 1), Matrix().rotate(1)}) {
                Bitmap target(8, 8);
                matrix.*field = wild;
                target.draw(source, matrix);
                // A matrix with a number that is not finite draws nothing. With the finite ones it
                // is enough to get through.
                EXPECT_TRUE(std::isfinite(wild) || target.visibleBounds().isEmpty());
            }
        }
    }

    Bitmap target(8, 8);
    for (const int far : {INT_MIN, INT_MAX}) {
        target.blend(source, source.rect(), far, far);
        target.copy(source, {far, far, INT_MAX, INT_MAX}, 0, 0);
        // From INT_MIN a width of INT_MAX ends at -1, just left of the picture. From INT_MAX the
        // right edge would overflow an int.
        target.fill({far, 0, INT_MAX, 8}, RED);
        target.setPixel(far, far, RED);
    }
    target.draw(Bitmap(0, 0), Matrix().rotate(1));
    EXPECT_EQ(target.visibleBounds(), PixelRect{});
    EXPECT_THROW(Bitmap(INT_MAX, INT_MAX), std::length_error);
}

TEST(Bitmap, ATintScalesEachChannelInsideItsArea) {
    Bitmap picture(3, 1, 0xFFC0C0C0);
    picture.colorTransform({0, 0, 1, 1}, {1, 0.5, 0, 0.5});
    // 0xC0 × 0.9996 is 191.9 and has to round back to 192; cutting it off would darken the pixel.
    picture.colorTransform({1, 0, 1, 1}, {0.9996, 0.9996, 0.9996, 1});
    EXPECT_TRUE(isNear(picture.pixel(0, 0), 0x80C06000));
    EXPECT_EQ(picture.pixel(1, 0), 0xFFC0C0C0);
    EXPECT_EQ(picture.pixel(2, 0), 0xFFC0C0C0);
}

TEST(Bitmap, MergeMixesColoursApartFromAlpha) {
    const ColorTransform colorsOnly{1, 1, 1, 0};
    // A share says how far a channel goes from the target's own value to the source's, with
    // colours taken apart from their alpha. In the last case red goes half way to 0xFF, giving
    // 0x80, blue a quarter of the way to 0, giving 0xBF, and alpha half way from 0xFF to 0x80,
    // giving 0xC0.
    const struct {
        Argb source, own;
        ColorTransform shares;
        Argb expected;
    } cases[] = {
        {RED, BLUE, colorsOnly, RED}, {RED, 0x800000FF, colorsOnly, 0x80FF0000},
        {RED, 0, colorsOnly, 0},      {0x40FF0000, BLUE, colorsOnly, RED},
        {0, BLUE, colorsOnly, BLACK}, {0x80FF0000, BLUE, {0.5, 0, 0.25, 0.5}, 0xC08000BF},
    };
    for (const auto& [source, own, shares, expected] : cases) {
        Bitmap target(70, 1, own);
        target.merge(Bitmap(70, 1, source), target.rect(), 0, 0, shares);
        EXPECT_TRUE(isNear(target.pixel(69, 0), expected));
    }
}

TEST(Bitmap, SurvivesAPngFile) {
    Bitmap picture = numbered(5, 3);
    picture.setPixel(1, 1, 0x80FF8000);
    const auto file =
        std::filesystem::path(testing::TempDir()) / ("bitmap-" + std::to_string(getpid()) + ".png");
    picture.writePng(file);
    const std::string bytes = readFile(file).value();
    EXPECT_THROW(picture.writePng(file / "below.png"), std::runtime_error);
    std::filesystem::remove(file);

    EXPECT_EQ(Bitmap::fromPng(bytes), picture);
    // The signature and header of a PNG take 33 bytes, so this cut falls inside the chunk after
    // them.
    EXPECT_THROW(Bitmap::fromPng(bytes.substr(0, 40)), std::runtime_error);
}

TEST(Bitmap, BlendsEveryPixelOfARowOfAnyLengthEitherWayRound) {
    for (int width = 1; width <= 26; ++width) {
        Bitmap sprite(width, 1);
        // At the largest x, 25, the alpha is still 5 and the colour 0xE40C2D, which does not reach
        // into the alpha's bits.
        for (int x = 0; x < width; ++x) sprite.setPixel(x, 0, (255U - x * 10) << 24 | x * 0x091F35);

        for (const auto& [isMirrored, alpha] :
             {std::pair{false, 1.0}, {true, 1.0}, {false, 0.4}, {true, 0.4}}) {
            // Its first pixel falls off the left edge.
            Bitmap drawn = numbered(30, 1);
            Bitmap expected = drawn;
            drawn.draw(sprite,
                       isMirrored ? Matrix().scale(-1, 1).translate(width - 1, 0) : Matrix().translate(-1, 0),
                       {.alpha = alpha});
            // Target pixel x - 1 gets source pixel x, or width - 1 - x when mirrored. At width 1
            // nothing is left to draw, and the row must stay as it was.
            for (int x = 1; x < width; ++x) {
                Pixel& pixel = expected.row(0)[x - 1];
                pixel = over(scaled(sprite.row(0)[isMirrored ? width - 1 - x : x], toByte(alpha)), pixel);
            }
            EXPECT_EQ(drawn, expected) << width << " wide, mirrored " << isMirrored << ", alpha " << alpha;
        }
    }
}

TEST(Glow, LiesBehindThePictureAndEndsAtItsReach) {
    const PixelRect square{10, 12, 8, 6};
    for (const Glow& glow :
         {Glow{.color = BLUE, .strength = 8}, Glow{BLUE, 1, 2, 2, 5}, Glow{BLUE, 1, 5, 5, 99, 2}}) {
        Bitmap picture(30, 30);
        picture.fill(square, WHITE);
        // The square has at least 10 pixels of room on its sides. A glow reaching farther would be
        // cut at the border and miss the grown bounds.
        glow.applyTo(picture);
        EXPECT_EQ(boundsOf(picture, WHITE), square);
        EXPECT_EQ(picture.visibleBounds(), square.grown(glow.reach()));
        EXPECT_EQ(boundsOf(picture, BLUE), square.grown(glow.reach()));
    }
}

}  // namespace
}  // namespace platform
