/*
 * Checks the debug drawing pixel by pixel. ZelDrawer keeps its canvas and pen in static state, so
 * the plain tests lend it a bitmap for a few calls, take it back and compare the result with a
 * sketch in text or a picture put together from glyphs. The last two tests run frames of the
 * framework instead and read the marks from the screen.
 */
#include <climits>

#include "support/FrameworkTest.h"
#include "zelkor/ZelActor.h"
#include "zelkor/debug/ZelDebugFont.h"
#include "zelkor/debug/ZelDrawer.h"

using platform::Bitmap;
using platform::PixelRect;

platform::Resources zelDebugFiles();

namespace {

// RED carries no alpha. The canvas keeps its own, so red on an opaque canvas comes out as BLACK |
// RED, which is what sketch() looks for.
constexpr platform::Argb BLACK = 0xFF000000, RED = 0xFF0000;

Bitmap drawn(Bitmap canvas, const std::function<void()>& draw) {
    // The canvas is this call's own copy, so the drawer has to let go of it before the return, or
    // it would point to a bitmap that is gone.
    ZelDrawer::setCanvas(&canvas);
    draw();
    ZelDrawer::setCanvas(nullptr);
    return canvas;
}

/// What is drawn in red on 5 × 5 pixels, row by row.
std::string sketch(const std::function<void()>& draw) {
    const Bitmap canvas = drawn(Bitmap(5, 5, BLACK), draw);
    std::string rows;
    for (int y = 0; y < 5; ++y) {
        if (y > 0) rows += ' ';
        for (int x = 0; x < 5; ++x) rows += canvas.pixel(x, y) == (BLACK | RED) ? '#' : '.';
    }
    return rows;
}

TEST(Drawer, SetsExactlyTheFiguresPixels) {
    using D = ZelDrawer;
    // A line leaves out its end point: 0 to 3 sets 0, 1 and 2, and the way back sets 3, 2 and 1.
    // Fractions are dropped: from (4, 4) to (0, 2) the rows 4, 3.5, 3 and 2.5 are drawn on 4, 3, 3
    // and 2. A rectangle includes its far edge, so width 2 from 1 spans 1 to 3. Between INT_MIN
    // and INT_MAX a difference taken in int would overflow.
    const std::pair<void (*)(), const char*> cases[] = {
        {[] { D::drawLine(0, 0, 3, 0, RED); }, "###.. ..... ..... ..... ....."},
        {[] { D::drawLine(3, 0, 0, 0, RED); }, ".###. ..... ..... ..... ....."},
        {[] { D::drawLine(0, 0, 2, 5, RED); }, "#.... #.... #.... .#... .#..."},
        {[] { D::drawLine(4, 4, 0, 2, RED); }, "..... ..... .#... ..##. ....#"},
        {[] { D::drawLine(1, 1, 1, 1, RED); }, "..... ..... ..... ..... ....."},
        {[] { D::drawLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX, RED); }, "#.... .#... ..#.. ...#. ....#"},
        {[] { D::drawRect(1, 1, 2, 2, RED); }, "..... .###. .#.#. .###. ....."},
        {[] { D::drawRect(2, 2, INT_MAX, INT_MAX, RED); }, "..... ..... ..### ..#.. ..#.."},
        {[] { D::drawAxis(2, 2, RED); }, "..#.. ..#.. ##### ..#.. ..#.."},
        {[] { D::drawCircle(2, 2, 0, RED); }, "..... ..... ..... ..... ....."},
        {[] { D::drawCircle(2, 2, 1, RED); }, "..... ..#.. .#.#. ..#.. ....."},
        {[] { D::drawCircle(2, 2, 2, RED); }, ".###. #...# #...# #...# .###."},
        {[] { D::drawPoint(-0.9, 1.9, RED); }, "..... #.... ..... ..... ....."},
        {[] { D::drawText(INT_MAX - 3, INT_MIN, "far", RED); }, "..... ..... ..... ..... ....."},
    };
    for (const auto& [draw, expected] : cases) EXPECT_EQ(sketch(draw), expected);
}

TEST(Drawer, MovesThePenWithoutACanvasAndKeepsAlpha) {
    ZelDrawer::drawCircle(0, 0, 5);
    ZelDrawer::drawText(0, 0, "nowhere");
    // Without a canvas nothing is drawn, but the pen still goes to 2, so the next line starts
    // there and leaves pixel 1 alone.
    ZelDrawer::lineTo(2, 0);
    const Bitmap canvas = drawn(Bitmap(5, 1, 0x80000000), [] { ZelDrawer::lineTo(4, 0, BLACK | RED); });
    EXPECT_EQ(canvas.pixel(1, 0), 0x80000000);
    EXPECT_EQ(canvas.pixel(2, 0), 0x80FF0000);
}

TEST(Drawer, WritesGlyphsAPixelApartInTheirOwnColourOrAnother) {
    const ZelDebugFont font;
    Bitmap expected(40, 20);
    // The ampersand has no glyph but takes up room, so » starts at 22 and not right after the l.
    // The line break further down leaves the same gap and starts no new line.
    for (const auto& [character, left] : {std::pair{U'a', 5}, {U'i', 11}, {U'l', 13}, {U'»', 22}}) {
        expected.copy(*font.getFrame(character), {0, 0, 9, 9}, left, 7);
    }
    EXPECT_EQ(expected.visibleBounds(), (PixelRect{5, 7, 22, 7}));
    EXPECT_TRUE(drawn(Bitmap(40, 20), [] { ZelDrawer::drawText(5, 7, "ail&»"); }) == expected);

    expected.colorTransform(expected.rect(), {0, 0, 0, 1});
    EXPECT_TRUE(drawn(Bitmap(40, 20), [] { ZelDrawer::drawText(5, 7, "ail\n»", BLACK); }) == expected);
}

TEST(DebugFont, HasEveryPrintableCharacterButTheAmpersand) {
    const ZelDebugFont font;
    EXPECT_EQ(font.getBitmaps().size(), 96);
    EXPECT_EQ(font.getBitmap(U'&'), nullptr);
    for (char32_t character = U'!'; character <= U'~'; ++character) {
        if (character == U'&') continue;
        const auto glyph = font.getBitmap(character);
        EXPECT_TRUE(glyph && glyph->height() == 9 && !glyph->visibleBounds().isEmpty()) << char(character);
    }
}

TEST(DebugFont, ReadsOffsetsAndKeepsTheFirstEntryOfACharacter) {
    // The first entry for < points at the cell where the built-in font has its 0, so equal frames
    // show that the 1 × 1 entry after it was passed over. The missing offsetX counts as 0.
    const ZelDebugFont font(zelDebugFiles().at("font.png"), R"(<BitmapFont>
        <Char name="&lt;" x="0" y="9" w="5" h="9" offsetY="-2"/><Char name="&lt;" x="0" y="0" w="1" h="1"/>
    </BitmapFont>)");
    EXPECT_TRUE(*font.getFrame(U'<') == *ZelDebugFont().getFrame(U'0'));
    EXPECT_EQ(font.getPoint(U'<'), (ZelPoint{0, -2}));
    EXPECT_EQ(font.getPoint(U'?'), ZelPoint{});
}

using DebugDrawing = FrameworkTest;

TEST_F(DebugDrawing, MarksEntitiesWhereAScrolledCameraShowsThem) {
    cacheBlocks("block", 20, 10, {0xFF404040});
    state().spawn<ZelActor>("block", 300, 200);
    state().spawn<ZelActor>("block", 400, 200)->allowDebugDraw = false;
    ZelG::camera->bounds.reset();
    // This scroll puts the actor at (300, 200) on (200, 250) of the screen. The block is centred
    // there, so its corner lies 10 left and 5 up, at (190, 245).
    ZelG::camera->scroll = {-100, 50};
    ZelG::debugDraw = true;
    machine.runFrames();
    EXPECT_EQ(pixel(200, 250), 0xFF00FFFF);
    EXPECT_EQ(pixel(190, 245), 0xFFFF00FF);
    EXPECT_EQ(pixel(300, 250), 0xFF404040);

    ZelDrawer::showBounds = ZelDrawer::showAxis = false;
    machine.runFrames();
    EXPECT_EQ(pixel(200, 250), 0xFF404040);
    EXPECT_EQ(pixel(210, 255), 0xFF00FF00);
}

TEST_F(DebugDrawing, DeveloperModeWritesTheWatermarkWithItsShadow) {
    constexpr platform::Argb BLUE = 0xFF0000FF;
    ZelG::camera->backgroundColor = BLUE;
    machine.runFrames();
    EXPECT_EQ(pixel(20, 454), BLUE);

    ZelG::setDebugMode(true);
    machine.runFrames();
    ZelDrawer::drawPoint(0, 0, RED);
    EXPECT_EQ(pixel(20, 454), 0xFFFFFFFF);
    EXPECT_EQ(pixel(21, 455), BLACK);
    EXPECT_EQ(pixel(0, 0), BLUE) << "the frame has let go of its canvas";
}

}  // namespace
