/*
 * Checks what clips look like once painted: where layers land, how effects mix colours, how text
 * is laid out, and which bitmaps and rasters are reused. Most tests turn a few layer lines into a
 * picture with pictureOf() and compare its area or one pixel. ShownClip puts a clip on a stage to
 * follow repainting and clicks, and the last test drives the painter directly with an artwork that
 * counts its draws.
 */
#include <cairo.h>
#include <gmock/gmock.h>

#include "clips/Art.h"
#include "platform/clips/Painter.h"
#include "platform/clips/art/Artwork.h"
#include "platform/display/Stage.h"

using namespace platform;

namespace {

// The view box, the size of the svg and the transform of bar must not affect a piece: bar still
// measures -10, -2, 30, 4. The root's red is inherited by shapes without a fill of their own, and
// green borrows its only stop from the other gradient.
constexpr const char* DRAWING = R"svg(
<svg xmlns="http://www.w3.org/2000/svg" viewBox="50 50 10 10" width="300" height="300" fill="#f00">
  <style>.blue { fill: #00f }</style>
  <defs>
    <linearGradient id="stops"><stop stop-color="#0f0"/></linearGradient>
    <linearGradient id="green" href="#stops"/>
  </defs>
  <g id="bar" transform="translate(100 100)"><rect x="-10" y="-2" width="30" height="4"/></g>
  <g id="dot"><rect width="2" height="2" fill="url(#green)"/></g>
  <g id="pair"><use href="#dot" x="4"/><rect class="blue" width="2" height="2"/></g>
  <g id="wall"><rect width="300" height="200"/></g>
  <g id="nothing"/>
</svg>)svg";

// The layers stand below the clip line, so each has to be indented by at least two spaces.
Picture pictureOf(const std::string& layers) {
    return Art("clip A\n" + layers, DRAWING).picture();
}

TEST(ClipPainting, LayersLandWhereTheirPropertiesPutThem) {
    // In the group, bar spans 0 to 30 across and -4 to 4 down; the quarter turn swaps these and
    // x=100 moves them to 96, 0, 8, 30. An outline of 2 reaches 1 beyond the edge of a rect. The
    // wall, moved by less than half a pixel, lands on whole ones. The mask cuts the wall that
    // follows it to 0..4 by -20..20 but leaves the earlier rect at y=50 alone, so the union is 5
    // by 71.
    const std::pair<std::string, PixelRect> cases[] = {
        {"  piece d/bar", {-10, -2, 30, 4}},
        {"  piece d/bar sx=-1 y=5", {-20, 3, 30, 4}},
        {"  piece d/bar rot=90", {-2, -10, 4, 30}},
        {"  group x=100 rot=90\n    piece d/bar x=10 sy=2", {96, 0, 8, 30}},
        {"  piece d/wall x=0.4 y=-0.4", {0, 0, 300, 200}},
        {"  rect w=10 h=4 align=right outline=#000 line=2", {-11, -3, 12, 6}},
        {"  rect w=10 h=4 skew=45", {-7, -2, 14, 4}},
        {"  rect w=2 h=2 y=50\n  mask w=4 h=40 align=left\n  piece d/wall x=-100 y=-100", {-1, -20, 5, 71}},
        {"  piece d/nothing\n  piece d/bar scale=0\n  oval w=0 h=5\n  text \" \"\n  piece d/bar alpha=0", {}},
    };
    for (const auto& [layers, area] : cases) EXPECT_EQ(pictureOf(layers).area(), area) << layers;
}

TEST(ClipPainting, APieceKeepsWhatItNeedsOfItsDrawing) {
    EXPECT_EQ(pixelAt(pictureOf("  piece d/bar"), 0, 0), RED);
    const Picture pair = pictureOf("  piece d/pair");
    EXPECT_EQ(pixelAt(pair, 0, 0), BLUE);
    // The dot lies outside the group of the piece and is filled by a gradient from the defs, so
    // both have to be found from within pair.
    EXPECT_EQ(pixelAt(pair, 4, 0), GREEN);
}

TEST(ClipPainting, AnEnlargedPieceKeepsSharpEdges) {
    const Picture large = pictureOf("  piece d/bar scale=8");
    EXPECT_EQ(large.area(), (PixelRect{-80, -16, 240, 32}));
    // The outermost pixel is pure red. Stretching a small raster would blend it with the empty
    // pixels around it.
    EXPECT_EQ(pixelAt(large, -80, -16), RED);
}

TEST(ClipPainting, EffectsTreatALayerAndItsChildrenAsOnePicture) {
    // Alpha applies once the layer, its outline and its children are joined, so the blue on top
    // hides the red completely and is then halved. A tint of 0.2 leaves 0.8 * 255 = 0xCC of red
    // and adds 0x33 of blue. With y=3 the bar starts at 1, so pixel 0 shows glow alone. The mask
    // of radius 10 is a circle over 0..20, and its corner pixel is outside.
    const std::pair<std::string, Argb> cases[] = {
        {"  piece d/bar alpha=0.5", 0x80FF0000},
        {"  piece d/bar alpha=0.5\n    piece d/pair", 0x800000FF},
        {"  rect w=2 h=2 fill=#f00 outline=#00f line=2 alpha=0.5", 0x800000FF},
        {"  piece d/bar tint=#00f mix=0.2", 0xFFCC0033},
        {"  piece d/bar\n  piece d/pair blend=add", 0xFFFF00FF},
        {"  piece d/bar\n  rect w=2 h=2 fill=#808080 blend=multiply", 0xFF800000},
        {"  piece d/bar y=3 glow=#0f0 blur=6 strength=50", GREEN},
        {"  mask w=20 h=20 radius=10 x=10 y=10\n  piece d/wall", 0},
    };
    for (const auto& [layers, color] : cases) EXPECT_EQ(pixelAt(pictureOf(layers), 0, 0), color) << layers;
}

TEST(ClipPainting, PaintsNothingOutsideTheAreaThatItTells) {
    const Art art("clip A\n  piece d/bar glow=#0f0 blur=6 strength=50\n  piece d/pair x=-30", DRAWING);
    const auto clip = art.make();
    // The second matrix scales unevenly, turns and ends on fractions of a pixel, where rounding
    // the area inwards would lose edge pixels.
    for (const Matrix& matrix : {Matrix(), Matrix().scale(1.5, 0.5).rotate(0.3).translate(60.5, 40.25)}) {
        Bitmap target(200, 100);
        const PixelRect area = clip->paintPlaced(target, matrix, {});
        const PixelRect painted = target.visibleBounds();
        EXPECT_FALSE(painted.isEmpty());
        // Cutting the painted part to the told area changes nothing only if it lies wholly inside.
        EXPECT_EQ(painted.intersected(area), painted);
    }
}

TEST(ClipPainting, TextIsCentredOutlinedWrappedAndFitted) {
    const auto areaOf = [](const std::string& words) {
        return pictureOf("  text " + words + " size=40").area();
    };
    const PixelRect plain = areaOf("HH");
    EXPECT_NEAR(plain.x, -plain.right(), 1);
    EXPECT_NEAR(plain.y, -plain.bottom(), 2);
    // The outline of text reaches its full width outwards, unlike that of a rect, which reaches
    // half.
    EXPECT_EQ(areaOf("HH outline=#000 line=3"), plain.grown(3));
    EXPECT_GE(areaOf("HH align=left").x, 0);
    EXPECT_EQ(areaOf("\"HH HH\" wrap=90"), areaOf("\"HH\\nHH\""));
    // Two lines have one gap between them, so leading is added once.
    EXPECT_EQ(areaOf("\"HH\\nHH\" leading=10").height, areaOf("\"HH\\nHH\"").height + 10);
    EXPECT_NEAR(areaOf("HHHHHH fit=50").width, 50, 2);
    // Fitting only shrinks: words narrower than the limit keep their size.
    EXPECT_EQ(areaOf("HH fit=500"), plain);
}

TEST(ClipPainting, OnlyEqualPosesShareABitmapAndAKey) {
    Art art(R"(
clip A frames=5
  piece d/bar rot={30*sin(t*360)}
clip Moved
  piece d/bar x=40
clip Faded frames=2
  piece d/bar alpha={frame/4}
clip Gone frames=2
  piece d/bar to=1)",
            DRAWING);
    const auto keyOf = [&](std::string_view name, int frame = 1) {
        return art.make(name, frame)->pictureKey();
    };
    const PictureKey key = keyOf("A").value();
    // The angle is 30*sin(t*360): 0 on frame 1 and again on frame 5, but 30 on frame 2.
    EXPECT_EQ(keyOf("A", 5)->signature, key.signature);
    EXPECT_NE(keyOf("A", 2)->signature, key.signature);
    EXPECT_EQ(keyOf("Moved")->signature, key.signature);
    // A move by whole pixels changes the key's position and not its signature, which lets both
    // clips share a bitmap.
    EXPECT_EQ(keyOf("Moved")->x, key.x + 40);
    EXPECT_NE(keyOf("Faded", 2)->signature, keyOf("Faded")->signature);
    // The layer ends at frame 1, and a frame that draws nothing has no key.
    EXPECT_EQ(keyOf("Gone", 2), std::nullopt);

    const Picture first = art.picture();
    // Compares the pointers: equal poses must give the very same bitmap, not just equal pixels.
    EXPECT_EQ(art.picture("A", 5).bitmap, first.bitmap);
    EXPECT_NE(art.picture("A", 2).bitmap, first.bitmap);
    const Picture moved = art.picture("Moved");
    EXPECT_EQ(moved.bitmap, first.bitmap);
    EXPECT_EQ(moved.x, first.x + 40);
    const Picture faded = art.picture("Faded");
    EXPECT_NE(art.picture("Faded", 2).bitmap, faded.bitmap);

    art.library.releasePieces();
    // Compares pixels this time, because releasing the pieces may lead to a new bitmap.
    EXPECT_TRUE(*art.picture().bitmap == *first.bitmap);
}

TEST(ClipPainting, ASourceOutlivesItsLibrary) {
    static constexpr Resource FILES[] = {{"a.clip", "clip A\n  piece d/bar"}, {"d.svg", DRAWING}};
    // The library is a temporary that ends with this statement, before make() is called. FILES is
    // static, so the bytes themselves live on.
    const ClipSource source = ClipLibrary(Resources(FILES)).source("A");
    EXPECT_EQ(pixelAt(source.make()->picture(), 0, 0), RED);
}

class ShownClip : public testing::Test {
protected:
    ShownClip() {
        // Screen's background is 100 by 100 around its origin, so placing it at 50, 50 covers the
        // stage exactly.
        screen->x = screen->y = 50;
        stage.addChild(screen);
    }

    void clickAt(Point position) {
        stage.movePointer(position);
        stage.pressButton(PointerButton::LEFT);
        stage.releaseButton(PointerButton::LEFT);
    }

    Art art{R"(
clip Bar frames=40
  rect align=left w={frame} h=4 fill=#0f0
clip Face
  rect w=10 h=10
clip Button
  use Face name=body
clip Screen frames=2
  rect w=100 h=100 fill=#00f
  use Bar name=bar y=30
  group x=-20 scale=2
    use Button name=button)"};
    std::shared_ptr<Clip> screen = art.make("Screen");
    Stage stage{100, 100};
};

TEST_F(ShownClip, RepaintsWhenItOrANamedClipChanges) {
    EXPECT_EQ(stage.render().pixel(70, 80), BLUE);
    EXPECT_EQ(stage.render().pixel(30, 50), WHITE);

    // A frame past the end stops at the last one, 40. The bar then spans 50 to 90 on the stage and
    // covers the pixel at 70, 80.
    screen->child("bar").gotoAndStop(999);
    // The face is 10 wide, doubled by the group and centred at 30, 50. Hiding it uncovers the blue
    // behind.
    screen->child("button").child("body").visible = false;
    screen->nextFrame();
    EXPECT_EQ(screen->child("bar").currentFrame(), 40);
    EXPECT_EQ(stage.render().pixel(70, 80), GREEN);
    EXPECT_EQ(stage.render().pixel(30, 50), BLUE);

    screen->alpha = 0.5;
    // Half of the green is left over an opaque black stage.
    EXPECT_EQ(stage.render().pixel(70, 80), 0xFF008000);
    // A child is found only directly under its clip: body belongs to the button.
    EXPECT_THROW(screen->child("body"), ClipError);
}

TEST_F(ShownClip, ANamedClipTakesClicksWhileItIsVisible) {
    int clicks = 0;
    const auto subscription = screen->child("button").click.subscribe([&](const auto&) { ++clicks; });
    // The button covers 20 to 40 across and 40 to 60 down, so this point is just inside a corner,
    // and 42 further below is just outside.
    clickAt({22, 58});
    EXPECT_EQ(clicks, 1);
    clickAt({42, 50});
    screen->child("button").visible = false;
    clickAt({22, 58});
    EXPECT_EQ(clicks, 1);
}

/// A red square with a blue corner, which counts how often it is rasterised.
class CountedSquare : public clips::Artwork {
public:
    int draws = 0;

protected:
    Rect measure() override { return {0, 0, 6, 6}; }
    void draw(const CairoCanvas& canvas) override {
        ++draws;
        canvas.setColor(RED);
        cairo_rectangle(canvas, 0, 0, 6, 6);
        cairo_fill(canvas);
        // The blue corner makes a raster that is shifted or mixed up show in the pixel
        // comparisons.
        canvas.setColor(BLUE);
        cairo_rectangle(canvas, 0, 0, 2, 2);
        cairo_fill(canvas);
    }
};

// The budget for rasters renews their memory and then releases the pieces, giving them the new memory.
TEST(ClipPainting, PiecesOnTheScreenKeepTheirRastersWhenTheOthersAreDropped) {
    CountedSquare onScreen;
    CountedSquare cached;
    clips::Painter painter;
    const auto paint = [&](CountedSquare& square, clips::Lifetime lifetime) {
        return painter.paint({{.content = &square}}, Matrix().translate(3, 2), lifetime);
    };
    const auto dropRasters = [&](PixelArena* renewed) {
        // A budget of 0 is exceeded by whatever has been rasterised, so this always renews the
        // memory.
        painter.renewRastersBeyond(0);
        for (CountedSquare* square : {&onScreen, &cached}) square->release(renewed);
    };

    // Copies the pixels, since the raster and its memory are replaced below.
    const Bitmap shown = *paint(onScreen, clips::Lifetime::PASSING).bitmap;
    const Bitmap kept = *paint(cached, clips::Lifetime::LASTING).bitmap;
    EXPECT_EQ(shown.pixel(0, 0), BLUE);
    EXPECT_EQ(shown.pixel(5, 5), RED);
    // Both squares have the same size, so half of the total is the cost of one.
    const std::size_t eachRaster = painter.rasters().bytesMade() / 2;
    // What is carried over into the new memory counts for nothing against the budget.
    dropRasters(&painter.rasters());
    EXPECT_EQ(painter.rasters().bytesMade(), 0);
    EXPECT_TRUE(*paint(onScreen, clips::Lifetime::LASTING).bitmap == shown);
    EXPECT_TRUE(*paint(cached, clips::Lifetime::LASTING).bitmap == kept);
    // Only the cached square was drawn again. The one painted as PASSING came over with its
    // raster, so its count stays at 1.
    EXPECT_EQ(painter.rasters().bytesMade(), eachRaster);
    EXPECT_EQ(onScreen.draws, 1);
    EXPECT_EQ(cached.draws, 2);

    // Only what was on the screen since the last release is kept, and a release without memory keeps none.
    dropRasters(&painter.rasters());
    paint(onScreen, clips::Lifetime::PASSING);
    // Since the last release this square was painted only as LASTING, which does not count as
    // being on the screen, so its raster was dropped.
    EXPECT_EQ(onScreen.draws, 2);
    dropRasters(nullptr);
    paint(onScreen, clips::Lifetime::PASSING);
    EXPECT_EQ(onScreen.draws, 3);
}

}  // namespace
