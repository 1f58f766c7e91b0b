/*
 * Draws sequences of frames through a DrawList and checks them against the same pictures drawn
 * straight onto a bitmap. A frame runs from begin() through its draw() calls to end(), which
 * returns the rectangle that changed, or nothing where the list cannot tell. What it returns
 * depends on the frame before, so the frames of a test share one list and one bitmap, and their
 * order matters.
 */
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "graphics/Pictures.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/PackedBitmap.h"

namespace platform {
namespace {

using Picture = std::shared_ptr<const PackedBitmap>;

Picture packed(const Bitmap& bitmap) {
    return std::make_shared<const PackedBitmap>(bitmap);
}

/// Pixels of every colour, and of every alpha unless opaque, which show any pixel that is drawn differently.
Bitmap noise(int width, int height, unsigned seed, bool isOpaque = true) {
    // The standard fixes this engine's sequence, so a seed gives the same picture on every run.
    std::minstd_rand random(seed);
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Taken in a statement of its own, so that the two calls of random() have a fixed
            // order.
            const Argb alpha = isOpaque ? OPAQUE : (random() & 255) << 24;
            picture.setPixel(x, y, (random() & 0xFFFFFF) | alpha);
        }
    }
    return picture;
}

struct Draw {
    Picture picture;
    Matrix matrix;
    DrawOptions options{};
};

// Starts from the pixels before the frame, because whatever no picture covers has to keep what it
// showed.
Bitmap drawnAtOnce(const std::vector<Draw>& list, const Bitmap& before) {
    Bitmap pixels(before);
    for (const auto& [picture, matrix, options] : list) pixels.draw(*picture, matrix, options);
    return pixels;
}

TEST(DrawList, AFrameWritesOnlyWhereItsListDiffersAndLeavesThePixelsThatDrawingItAtOnceWould) {
    const Picture wall = packed(noise(80, 60, 1));
    const Picture sprite = packed(noise(9, 7, 2, false));
    const Picture turned = packed(noise(30, 20, 3, false));
    const Matrix tilted = Matrix().scale(1.3, 0.8).rotate(0.4).translate(30.25, 12.5);
    const std::vector<Draw> still{
        {wall, {}}, {turned, tilted}, {sprite, Matrix().translate(10, 12), {.alpha = 0.6}}};
    // Replaces the sprite, which is drawn last and so lies on top; the wall and the turned picture
    // stay as they were.
    const auto with = [&](const Draw& last) {
        auto list = still;
        list.back() = last;
        return list;
    };
    const auto shifted = [&](double x) {
        auto list = still;
        list.front().matrix = Matrix().translate(x, 0);
        return list;
    };
    const PixelRect ALL{0, 0, 80, 60};

    // Each frame is compared with the one above it. The sprite is 9 by 7, so moving it from (10,
    // 12) to (14, 30) changes x 10 to 23 and y 12 to 37, which is {10, 12, 13, 25}. Mirrored at
    // 23.4 it spans 14.4 to 23.4, and at 22.6 it spans 13.6 to 22.6; both snap to 14 to 23.
    const struct {
        std::vector<Draw> list;
        std::optional<PixelRect> told;  ///< Where it is worth telling exactly.
        // False where end() has to return nothing; an empty `told` merely skips the exact
        // comparison.
        bool isTold = true;
    } frames[] = {
        {still, ALL},
        {still, PixelRect{}},
        {with({sprite, Matrix().translate(14, 30), {.alpha = 0.6}}), PixelRect{10, 12, 13, 25}},
        {with({sprite, Matrix().translate(14, 30), {.alpha = 0.6}}), PixelRect{}},
        // Moved or mirrored by less than brings it onto other pixels, it draws the same pixels.
        {with({sprite, Matrix().translate(14.3, 29.8), {.alpha = 0.6}}), PixelRect{}},
        {with({sprite, Matrix().scale(-1, 1).translate(23.4, 30), {.alpha = 0.6}}), PixelRect{14, 30, 9, 7}},
        {with({sprite, Matrix().scale(-1, 1).translate(22.6, 30.2), {.alpha = 0.6}}), PixelRect{}},
        // Across the resampled picture, which is drawn again within that area only.
        {with({sprite, Matrix().translate(33, 18), {.alpha = 0.6}}), PixelRect{14, 18, 28, 19}},
        {with({sprite, Matrix().translate(33, 18), {.alpha = 0.3}}), PixelRect{33, 18, 9, 7}},
        {with({turned, Matrix(tilted).translate(0.5, 0)}), {}},
        {{still.begin(), still.end() - 1}, {}},
        {still, {}},
        // Moved by a pixel, or by half of one, which it snaps to, the wall leaves a strip uncovered.
        {shifted(0.5), {}, false},
        {shifted(1), {}, false},
        {still, ALL},
        {still, PixelRect{}},
    };
    DrawList list;
    Bitmap pixels(80, 60);
    int index = 0;
    for (const auto& [draws, told, isTold] : frames) {
        const Bitmap before(pixels);
        list.begin();
        for (const auto& [picture, matrix, options] : draws) list.draw(pixels, picture, matrix, options);
        const auto changed = list.end(pixels);
        ASSERT_EQ(pixels, drawnAtOnce(draws, before)) << index;
        ASSERT_EQ(changed.has_value(), isTold) << index;
        if (changed) {
            const PixelRect different = differing(pixels, before);
            // The intersection equals `different` just when the reported area holds all of it; the
            // area may be larger.
            EXPECT_EQ(different.intersected(*changed), different) << index;
            if (told) {
                EXPECT_EQ(*changed, *told) << index;
            }
        }
        ++index;
    }
}

// The dot moves from x 2 to x 12, so the area to draw again spans x 2 to 14. The red cover is
// limited to x below 5 and must not spill over the blue wall in the rest of that area.
TEST(DrawList, APictureKeepsToItsOwnAreaWhenPartOfAFrameIsDrawnAgain) {
    const Picture wall = packed(Bitmap(20, 10, BLUE));
    const Picture cover = packed(Bitmap(20, 10, RED));
    const Picture dot = packed(Bitmap(2, 2, GREEN));
    DrawList list;
    Bitmap pixels(20, 10);
    for (const int dotX : {2, 12}) {
        const std::vector<Draw> draws{
            {wall, {}}, {cover, {}, {.within = PixelRect{0, 0, 5, 10}}}, {dot, Matrix().translate(dotX, 4)}};
        const Bitmap before(pixels);
        list.begin();
        for (const auto& [picture, matrix, options] : draws) list.draw(pixels, picture, matrix, options);
        list.end(pixels);
        ASSERT_EQ(pixels, drawnAtOnce(draws, before)) << dotX;
    }
}

TEST(DrawList, TellsNothingOfAFrameThatSomethingElseWroteIntoAndIsOpaqueOnlyWhenItMustBe) {
    const Picture wall = packed(Bitmap(20, 10, BLUE));
    const Picture sprite = packed(Bitmap(4, 4, RED));
    DrawList list;
    Bitmap pixels(20, 10);
    const auto frame = [&](std::optional<Argb> fill, auto drawing) {
        list.begin(fill);
        drawing();
        return list.end(pixels);
    };
    const auto drawWall = [&] { list.draw(pixels, wall, {}); };

    EXPECT_EQ(frame({}, drawWall), pixels.rect());
    EXPECT_TRUE(list.isOpaque());
    // The flush puts the wall into the pixels first, so the green pixel written after it survives
    // end(). The next frame has to report everything and paint it over.
    EXPECT_EQ(frame({}, [&] { drawWall(), list.flush(pixels), pixels.setPixel(1, 1, GREEN); }), std::nullopt);
    EXPECT_FALSE(list.isOpaque());
    EXPECT_EQ(pixels.pixel(1, 1), GREEN);
    EXPECT_EQ(frame({}, drawWall), pixels.rect());
    EXPECT_EQ(pixels, Bitmap(20, 10, BLUE));

    list.flush(pixels);  // Between frames.
    EXPECT_EQ(frame({}, drawWall), pixels.rect());
    // Erasing leaves the wall's pixels no longer opaque, though the wall beneath covers the whole
    // target.
    EXPECT_EQ(frame({}, [&] { drawWall(), list.draw(pixels, sprite, {}, {.blend = BlendMode::ERASE}); }),
              (PixelRect{0, 0, 4, 4}));
    EXPECT_FALSE(list.isOpaque());

    EXPECT_EQ(frame(RED, [] {}), pixels.rect());
    EXPECT_TRUE(list.isOpaque());
    EXPECT_EQ(pixels, Bitmap(20, 10, RED));
    // Red on red changes no pixel, yet the area is reported: the lists are compared, not the
    // colours.
    EXPECT_EQ(frame(RED, [&] { list.draw(pixels, sprite, Matrix().translate(3, 3)); }),
              (PixelRect{3, 3, 4, 4}));
    // A fill with zero alpha replaces the red everywhere and leaves the frame not opaque.
    EXPECT_EQ(frame(0x00FFFFFF, [] {}), pixels.rect());
    EXPECT_FALSE(list.isOpaque());

    // Outside a frame a picture is drawn at once.
    list.draw(pixels, sprite, {});
    EXPECT_EQ(pixels.pixel(0, 0), RED);
}

}  // namespace
}  // namespace platform
