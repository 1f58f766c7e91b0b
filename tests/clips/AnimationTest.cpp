/*
 * Checks how drawings become frames: clips, sprites, sheets and atlas regions are rendered to
 * bitmaps, each with an offset from the drawing's origin. The clips are written as short texts, so
 * that the expected rectangles can be worked out from them. Two kinds of comparison recur: equal
 * pointers show that a picture is shared, equal contents that two pictures look the same. The
 * cache outlives a single animation, so the test that fills it also clears it.
 */
#include <gmock/gmock.h>

#include "clips/Art.h"
#include "platform/display/Shape.h"
#include "zelkor/ZelAtlas.h"

using namespace platform;
using testing::ElementsAre;

namespace {

ZelAnimation animationOf(const std::string& clips, int indent = 0) {
    ZelAnimation animation;
    animation.makeFromClip(*Art(clips).make(), indent);
    return animation;
}

PixelRect areaOf(const ZelAnimation& animation, int index = 0) {
    const PackedBitmap& frame = *animation.frames.at(index);
    return {toInt(animation.offsetX.at(index)), toInt(animation.offsetY.at(index)), frame.width(),
            frame.height()};
}

/// Red on the left, and blue on the right.
Bitmap twoColors() {
    Bitmap bitmap(100, 50, RED);
    bitmap.fill({50, 0, 50, 50}, BLUE);
    return bitmap;
}

TEST(ZelAnimation, CropsEachFrameOfAClip) {
    // A rectangle is centred on its x, so in frame 1 it starts at 10 - 4 / 2 = 8. It ends with
    // frame 3, which leaves frame 4 empty.
    const std::string clips = "clip A frames=4\n  rect x=10 w={frame==2 ? 20 : 4} h={frame==2 ? 2 : 6} to=3";
    const ZelAnimation animation = animationOf(clips);
    EXPECT_EQ(animation.totalFrames, 4);
    EXPECT_EQ(areaOf(animation, 0), (PixelRect{8, -3, 4, 6}));
    EXPECT_EQ(areaOf(animation, 1), (PixelRect{0, -1, 20, 2}));
    EXPECT_EQ(animation.frames[2], animation.frames[0]);
    EXPECT_EQ(areaOf(animation, 3), (PixelRect{-64, -64, 2, 2}));
    EXPECT_TRUE(animation.frames[3]->visibleBounds().isEmpty());
    // The size is the largest width and the largest height, here from different frames.
    EXPECT_EQ(animation.width, 20);
    EXPECT_EQ(animation.height, 6);

    const ZelAnimation indented = animationOf(clips, 3);
    // The indent adds 3 clear pixels on each side: 8 - 3 = 5 and 4 + 6 = 10.
    EXPECT_EQ(areaOf(indented, 0), (PixelRect{5, -6, 10, 12}));
    EXPECT_EQ(indented.frames[0]->visibleBounds(), (PixelRect{3, 3, 4, 6}));
    EXPECT_EQ(areaOf(indented, 3), (PixelRect{-67, -67, 6, 6}));
}

TEST(ZelAnimation, APoseThatComesAgainElsewhereTakesItsFrameThere) {
    const ZelAnimation animation =
        animationOf("clip A frames=3\n  rect x={frame==3 ? 40 : 0} w={frame==2 ? 8 : 4} h=6");
    const PixelRect first = areaOf(animation, 0);
    // The picture is shared, and only the offset tells the two places apart.
    EXPECT_EQ(animation.frames[2], animation.frames[0]);
    EXPECT_EQ(areaOf(animation, 2), (PixelRect{first.x + 40, first.y, first.width, first.height}));
}

TEST(ZelAnimation, CapturesAGlowUpToTheMargin) {
    const auto glowing = [](const std::string& blur) {
        return areaOf(animationOf("clip A\n  rect w=100 h=100 glow=#f00 strength=5000 blur=" + blur));
    };
    const PixelRect square{-50, -50, 100, 100};
    // A blur of 41 reaches 40 pixels out. One of 101 would reach further and is cut at the margin.
    EXPECT_EQ(glowing("41"), square.grown(40));
    EXPECT_EQ(glowing("101"), square.grown(ZelAnimation::INDENT_FOR_FILTER));
}

TEST(ZelAnimation, AdvancesNestedClipsAtEveryDepthWithoutLooping) {
    const ZelAnimation animation = animationOf(R"(
clip Inner frames=4
  rect align=left x={frame} w=1 h=2
clip Middle frames=2
  use Inner name=inner x={frame*10}
clip A frames=5
  use Middle name=middle)");
    // Frame 2 gives 20 + 2 = 22. Middle then stops at its frame 2 while Inner goes on to 4, and
    // both hold their last frame: 20 + 4 = 24, twice.
    EXPECT_THAT(animation.offsetX, ElementsAre(11, 22, 23, 24, 24));
}

TEST(ZelAnimation, LeavesAClearPixelAroundAStillDrawing) {
    Shape shape;
    ZelAnimation empty;
    empty.makeFromSprite(shape);
    EXPECT_EQ(areaOf(empty), (PixelRect{-65, -65, 2, 2}));

    shape.drawRect({-3, 5, 10, 4}, {.fill = RED});
    ZelAnimation still;
    still.makeFromSprite(shape);
    EXPECT_EQ(still.totalFrames, 1);
    EXPECT_EQ(areaOf(still), (PixelRect{-4, 4, 12, 6}));
    EXPECT_EQ(still.frames[0]->pixel(1, 1), RED);
}

TEST(ZelAnimation, CutsABitmapIntoCells) {
    struct Case {
        ZelSheet sheet;
        bool flip;
        std::vector<Argb> corners;
        PixelRect area;
    };
    // With spacing, the cells start at 9 and 9 + 36 + 5 = 50, so the second is blue; a second row
    // would need 9 + 30 + 5 + 30 = 74 of the 50 pixels. Mirroring turns the sheet as a whole,
    // which puts the blue cell first. The last case yields no frames, yet keeps the cell size.
    const Case cases[] = {
        {{.originX = -5, .originY = 7}, true, {BLUE}, {-5, 7, 100, 50}},
        {{.frameWidth = 50, .frameHeight = 25}, false, {RED, BLUE, RED, BLUE}, {0, 0, 50, 25}},
        {{.frameWidth = 50}, true, {BLUE, RED}, {0, 0, 50, 50}},
        {{.frameWidth = 36, .frameHeight = 30, .spaceOut = 9, .spaceIn = 5},
         false,
         {RED, BLUE},
         {0, 0, 36, 30}},
        {{.frameWidth = 50, .frameHeight = 50, .spaceIn = 2}, false, {}, {0, 0, 50, 50}},
    };
    for (const Case& each : cases) {
        ZelAnimation animation;
        animation.makeFromGraphic(twoColors, each.sheet, each.flip);
        ASSERT_EQ(animation.totalFrames, std::ssize(each.corners));
        EXPECT_EQ(animation.width, each.area.width);
        EXPECT_EQ(animation.height, each.area.height);
        for (int i = 0; i < animation.totalFrames; ++i) {
            EXPECT_EQ(animation.frames[i]->pixel(0, 0), each.corners[i]);
            EXPECT_EQ(areaOf(animation, i), each.area);
        }
    }
}

TEST(ZelAnimation, DuplicatesShareOrCopyTheListedFrames) {
    const ZelAnimation original = animationOf("clip A frames=3\n  rect w={frame*2} h=2");
    const auto shared = original.dublicateWithFrames(std::array{1, 0, 1});
    EXPECT_EQ(shared->name, "noname");
    // Kept from the original, though the widest listed frame is only 4.
    EXPECT_EQ(shared->width, 6);
    EXPECT_THAT(shared->offsetX, ElementsAre(-2, -1, -2));
    EXPECT_EQ(shared->frames[0], original.frames[1]);

    const auto copied = original.dublicateWithFrames(std::array{2}, "last", true);
    EXPECT_EQ(copied->name, "last");
    EXPECT_EQ(copied->totalFrames, 1);
    EXPECT_NE(copied->frames[0], original.frames[2]);
    EXPECT_TRUE(*copied->frames[0] == *original.frames[2]);
}

TEST(ZelAnimation, EqualPicturesShareOneFrameWhereverTheyAreMade) {
    const ZelAnimation clip = animationOf("clip A frames=3\n  rect w={frame==2 ? 6 : 4} h=2");
    // Bars over their track: frames of one size whose runs hold the same two colours.
    const ZelAnimation meter = animationOf(R"(clip A frames=3
  rect align=left w=200 h=4 fill=#000
  rect align=left w={frame*40} h=4 fill=#0f0)");
    for (int i = 0; i < 3; ++i) {
        // Equality must look at how long the runs are, since their colours and the frame sizes
        // agree.
        for (int j = 0; j < i; ++j) EXPECT_FALSE(*meter.frames[i] == *meter.frames[j]) << i << " and " << j;
    }
    ZelAnimation whole, again, mirrored;
    whole.makeFromGraphic(twoColors);
    again.makeFromGraphic(twoColors);
    mirrored.makeFromGraphic(twoColors, {}, true);
    EXPECT_EQ(clip.frames[2], clip.frames[0]);
    EXPECT_NE(clip.frames[1], clip.frames[0]);
    EXPECT_EQ(again.frames[0], whole.frames[0]);
    EXPECT_NE(mirrored.frames[0], whole.frames[0]);
}

TEST(ZelAnimation, TheCacheDestroysWhatItRemovesButNotWhatItReplaces) {
    const auto cached = [](std::string name, std::string_view key) {
        auto animation = std::make_shared<ZelAnimation>(name);
        animation->makeFromGraphic(twoColors);
        // Without a key of its own, the animation is filed under its name.
        return ZelAnimation::toCache(animation, key);
    };
    const auto first = cached("run", {});
    EXPECT_EQ(ZelAnimation::fromCache("run"), first);
    const auto second = cached("other", "run");
    const auto third = cached("walk", {});
    EXPECT_EQ(ZelAnimation::fromCache("run"), second);

    ZelAnimation::removeFromCache("run");
    ZelAnimation::removeFromCache("run");
    // The replaced animation keeps its frames, since someone may still hold it.
    EXPECT_EQ(first->frames.size(), 1u);
    EXPECT_TRUE(second->frames.empty());
    // totalFrames survives the destruction, so it no longer says how many frames can be read.
    EXPECT_EQ(second->totalFrames, 1);
    EXPECT_THAT([] { ZelAnimation::fromCache("run"); },
                testing::ThrowsMessage<std::exception>("ZelAnimation: Missing animation 'run'."));

    ZelAnimation::clearCache();
    EXPECT_TRUE(third->frames.empty());
    EXPECT_ANY_THROW(ZelAnimation::fromCache("walk"));
}

TEST(ZelAtlas, MakesAnimationsOfRegionsInTextOrder) {
    ZelAtlas atlas(twoColors,
                   R"(<Atlas><SubTexture name="run2" x="0" y="0" width="10.9" height="8"/></Atlas>)");
    // Applies only to what is parsed later: run2 keeps its size, while run1 becomes x 95, width 20
    // and height 6.
    atlas.scale = 2;
    atlas.parseAtlasXML(R"(<Atlas><SubTexture name="run1" x="190" y="0" width="40" height="12"/></Atlas>)");
    atlas.addRegion("RUN10", {0, 0, 1, 1});
    atlas.addRegion("run3", {0, 0, 1, 1});
    atlas.removeRegion("run3");
    EXPECT_THAT(atlas.getNames("", {"S"}), ElementsAre("run1", "RUN10", "run2", "S"));
    EXPECT_EQ(atlas.getBitmap("run3"), nullptr);

    const auto run = atlas.makeAnimation("run", "running", -1, -2);
    // The prefix must match in case, so RUN10 stays out, although the sorting of names ignores
    // case.
    ASSERT_EQ(run->totalFrames, 2);
    EXPECT_EQ(areaOf(*run, 0), (PixelRect{-1, -2, 20, 6}));
    EXPECT_EQ(run->frames[0]->pixel(4, 0), BLUE);
    // Column 4 is x 99, the last of the bitmap; column 5 lies beyond it and stays clear.
    EXPECT_EQ(run->frames[0]->pixel(5, 0), 0u);
    EXPECT_EQ(areaOf(*run, 1), (PixelRect{-1, -2, 10, 8}));
    EXPECT_EQ(run->width, 20);
    EXPECT_EQ(run->height, 8);
    EXPECT_THROW(atlas.parseAtlasXML("<Atlas>"), std::invalid_argument);
}

}  // namespace
