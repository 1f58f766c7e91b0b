#include <cmath>

#include "graphics/Pictures.h"
#include "platform/graphics/PackedBitmap.h"

namespace platform {
namespace {

/// Rows of every kind that runs find awkward.
Bitmap awkward() {
    Bitmap picture(40, 7);
    for (int x = 0; x < 40; ++x) {
        picture.setPixel(x, 0, (x * 6U + 20) << 24 | x * 0x050301U);         // Edge to edge, every alpha.
        if (x > 2 && x < 37) picture.setPixel(x, 1, BLACK | x * 0x030507U);  // Opaque, no two alike.
        if (x % 2 == 0) picture.setPixel(x, 2, RED | x);                     // Gaps of one.
        if (x % 18 == 0) picture.setPixel(x, 3, GREEN | x);  // Gaps wider than a run is worth.
    }
    picture.setPixel(0, 4, BLUE);  // At both ends alone.
    picture.setPixel(39, 4, WHITE);
    picture.fill({8, 4, 22, 1}, WHITE);        // Long enough to be kept once, opaque
    picture.fill({13, 5, 17, 1}, 0x80FF8000);  // and not.
    picture.setPixel(21, 6, 0x01000000);       // Barely visible.
    return picture;
}

TEST(PackedBitmap, GivesBackEveryPicture) {
    Bitmap single(5, 5);
    single.setPixel(4, 0, 0x40FFFFFF);
    for (const Bitmap& picture :
         {Bitmap(0, 0), Bitmap(2, 2), Bitmap(9, 3, BLACK), Bitmap(1, 1, RED), single, awkward()}) {
        const PackedBitmap packed(picture);
        EXPECT_EQ(packed.rect(), picture.rect());
        EXPECT_EQ(packed.unpacked(), picture);
        EXPECT_EQ(packed.visibleBounds(), picture.visibleBounds());
        for (int y = -1; y <= picture.height(); ++y) {
            for (int x = -1; x <= picture.width(); ++x) ASSERT_EQ(packed.pixel(x, y), picture.pixel(x, y));
        }
    }
}

TEST(PackedBitmap, KeepsNothingOfTheClearPixels) {
    Bitmap sparse(500, 500);
    sparse.fill({0, 0, 10, 10}, RED);
    sparse.fill({490, 490, 10, 10}, BLUE);
    const PackedBitmap packed(sparse);
    EXPECT_LT(packed.bytes(), 10'000u);
    EXPECT_EQ(packed, PackedBitmap(packed.unpacked()));
    EXPECT_FALSE(packed == PackedBitmap(Bitmap(500, 500)));
}

TEST(PackedBitmap, DrawsAsTheWholePictureWouldOnEveryPath) {
    const Bitmap picture = awkward();
    const PackedBitmap packed(picture);
    const Matrix mirror = Matrix().scale(-1, 1);
    const struct {
        Matrix matrix;
        DrawOptions options;
    } cases[] = {
        {Matrix().translate(5, 6), {}},
        {Matrix().translate(-7.4, -3), {}},              // Cut by the left and top edges.
        {Matrix().translate(33, 28.6), {.alpha = 0.4}},  // By the right and bottom ones.
        {Matrix().translate(20, 22), {}},                // Short runs by the right edge, whole.
        {Matrix(mirror).translate(20, 3), {}},
        {Matrix(mirror).translate(6, -2), {.alpha = 0.7}},
        {Matrix(mirror).translate(52, 30), {.clip = PixelRect{10, 4, 30, 20}}},
        {Matrix().translate(3, 3), {.blend = BlendMode::ADD}},
        {Matrix().translate(3.5, 3), {.snap = false}},
        {Matrix().scale(1.5, 2).translate(1, 1), {}},
        {Matrix().rotate(0.4).translate(10, -2), {.smoothing = false}},
        {Matrix().rotate(2).translate(30, 20), {.alpha = 0.5}},
    };
    for (const auto& [matrix, options] : cases) {
        Bitmap expected(60, 32, 0xFF336699);
        expected.fill({0, 0, 30, 16}, 0x80102030);
        Bitmap drawn = expected;
        expected.draw(picture, matrix, options);
        drawn.draw(packed, matrix, options);
        EXPECT_EQ(drawn, expected) << matrix.a << " " << matrix.b << " " << matrix.tx << " " << matrix.ty;
    }
}

TEST(PackedBitmap, CopiesItsClearPixelsTooAndOnlyWithinTheTarget) {
    const PackedBitmap packed(awkward());
    for (const auto& [x, y] : {std::pair{0, 0}, {-5, -2}, {30, 4}}) {
        Bitmap expected(48, 9, GREEN);
        Bitmap copied = expected;
        expected.copy(packed.unpacked(), packed.rect(), x, y);
        copied.copy(packed, x, y);
        EXPECT_EQ(copied, expected) << x << ", " << y;
    }
}

// A bar over its track, as the battle's and the camp's meters show it: its two solid runs keep a pixel each,
// whatever the bar's length.
TEST(PackedBitmap, BarsOfEveryLengthAndPlaceHashApartAndAnEqualPictureAlike) {
    std::vector<PackedBitmap> bars;
    for (const PixelRect& bar : {PixelRect{0, 0, 40, 4},
                                 {0, 0, 80, 4},
                                 {0, 0, 200, 4},
                                 {0, 0, 80, 2},
                                 {0, 2, 80, 2},
                                 {40, 0, 80, 4}}) {
        Bitmap meter(200, 4, BLACK);
        meter.fill(bar, GREEN);
        bars.emplace_back(meter);
        EXPECT_EQ(bars.back().hash(), PackedBitmap(meter).hash());
    }
    for (std::size_t i = 0; i < bars.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(bars[i].hash(), bars[j].hash()) << i << " and " << j;
    }
}

}  // namespace
}  // namespace platform
