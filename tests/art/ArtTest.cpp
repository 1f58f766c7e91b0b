// What the game's logic takes from the art.
#include <gmock/gmock.h>

#include "com/shell/AssetList.h"
#include "lib/gameAssets.h"
#include "platform/clips/ClipLibrary.h"
#include "playtest/GameDriver.h"
#include "support/FrameworkTest.h"
#include "zelkor/ZelAnimation.h"

namespace {

using platform::Point;
using platform::Rect;
using Check = std::function<void(const ZelAnimation&)>;

/// Its hit area, about the registration point.
Rect frameRect(const ZelAnimation& clip, int index) {
    return {clip.offsetX[index], clip.offsetY[index], 1.0 * clip.frames[index]->width(),
            1.0 * clip.frames[index]->height()};
}

// With one argument the count must be exact; with two it may lie anywhere from `least` to `most`:
// frames(40) takes only 40, frames(2, 29) takes both 2 and 29.
Check frames(int least, int most = 0) {
    return [=](const ZelAnimation& clip) {
        EXPECT_GE(clip.totalFrames, least);
        EXPECT_LE(clip.totalFrames, most ? most : least);
    };
}

// The points must lie inside the rectangle of every frame, not just of the first.
Check covers(std::vector<Point> points) {
    return [=](const ZelAnimation& clip) {
        for (int i = 0; i < clip.totalFrames; ++i) {
            for (const Point point : points)
                EXPECT_TRUE(frameRect(clip, i).contains(point)) << "frame " << i + 1;
        }
    };
}

// Looks at the first frame alone, and compares place and size exactly.
Check spans(Rect area) {
    return [=](const ZelAnimation& clip) { EXPECT_EQ(frameRect(clip, 0), area); };
}

// One frame with something drawn on it is enough, so an animation may begin or end blank.
void isVisible(const ZelAnimation& clip) {
    EXPECT_TRUE(std::ranges::any_of(clip.frames,
                                    [](const auto& frame) { return !frame->visibleBounds().isEmpty(); }));
}

void isOpaque(const ZelAnimation& clip) {
    const platform::Bitmap frame = clip.frames[0]->unpacked();
    // Alpha is the top byte, so a row whose least pixel reaches 0xFF000000 has no translucent one.
    // The first row that fails ends the check of this clip.
    for (int y = 0; y < clip.height; ++y)
        ASSERT_GE(std::ranges::min(frame.row(y)), 0xFF000000) << "row " << y;
}

// The frames share one rectangle, so the hit area does not shift between them, yet all three look
// different: i = 2 is compared with (2 + 1) % 3 = 0, which closes the circle. The count is
// asserted first because the loop indexes three frames.
void isButton(const ZelAnimation& clip) {
    ASSERT_EQ(clip.totalFrames, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(frameRect(clip, i), frameRect(clip, 0));
        EXPECT_FALSE(*clip.frames[i] == *clip.frames[(i + 1) % 3]);
    }
}

void endsOnItsPoint(const ZelAnimation& clip) {
    EXPECT_TRUE(frameRect(clip, clip.totalFrames - 1).contains({0, 0}));
}

// The first frame lies wholly to the left of the registration point, as its right edge is below 0.
void pointsLeft(const ZelAnimation& clip) {
    EXPECT_LT(frameRect(clip, 0).right(), 0);
}

TEST(Art, HasTheFramesAndHitAreasThatTheLogicNeeds) {
    const GameDriver game;
    // The previews of hats and guns must all be as long as this one, whatever its length.
    const int previewFrames = ZelAnimation::fromCache("UpgHat0_mc")->totalFrames;

    // Each row is checked for every key that it matches, without the key's ending.
    const std::pair<const char*, Check> rules[] = {
        {".*", isVisible},
        {"Healthbar|ArmorBar|Xpbar|ZombiProgress|ZombiHp|Boss.Health.*|UpgLvl|UpgQuest(Bar|Progress)",
         frames(100)},
        {"Gun|Gun62", frames(40)},
        {"Gun211?", frames(2, 29)},
        {"Gun[2356]|Gun41|Zombie2Gun2|Zombie5Gun|Boss(1|22)Gun|(Zombi)?Bullet", frames(2, 30)},
        {"HandGrenade", frames(42, 70)},
        {"(Zombie[478]?|Boss1|Boss21)Attack", frames(34, 60)},
        {"Boss3Attack", frames(52, 100)},
        {"Grenade", frames(75, 120)},
        {"OnOffPause", frames(23)},
        {"Upg(Hat|Gun)[0-8]", frames(previewFrames)},
        {"Upg(Hero|Guns)Blocks", frames(7)},
        {"UpgBoxes", frames(4)},
        {"Hero(Body|Stay).?|Zombie|(Zombie|Boss)[0-9]*(Run|Stay|Walk|Fly|Attack)", covers({{0, 0}})},
        {"Coin[12]Anim.", endsOnItsPoint},
        {"ArmorHelp", pointsLeft},
        {"Car", covers({{180, -127}, {284, -44}, {274, -27}, {94, 28}, {10, -47}})},
        {"CarTest", spans({70, -72, 150, 54})},
        {"Block1", covers({{-46, -51}, {34, -51}, {54, -11}, {-66, -11}})},
        {"Back", spans({0, 0, 1500, 1106})},
        {"ChangeLevel|MainMenuBack|ShadowMenu|Effects", spans({-360, -240, 720, 480})},
        {"Back|ChangeLevel|MainMenuBack|UpgBack|UpgMask2?", isOpaque},
        {"Homebtn|Pause(MenuBtn|Ok)|BackMenuBtn|MainMenu(Start|More)|Main(Music|Sound)(On|Off)", isButton},
        {"Upg(Start|Menu|HeroBuy|ZipBtn|ClaimBtn|Guns(Upg|Buy)Btn|.*SelectBtn|.*BtnClosed)", isButton},
    };
    for (const auto& [pattern, check] : rules) {
        // The outer parentheses hold an alternation such as `Gun|Gun62` together before the ending
        // is added. The whole key must match, so `Gun211?` takes Gun21_mc and Gun211_mc but not
        // Gun2_mc.
        const auto keys = testing::MatchesRegex("(" + std::string(pattern) + ")_(mc|btn)");
        int matches = 0;
        for (const std::string_view key : ASSET_LIST) {
            if (!testing::Value(std::string(key), keys)) continue;
            SCOPED_TRACE(key);
            check(*ZelAnimation::fromCache(key));
            ++matches;
        }
        // A pattern that fits no key would check nothing and pass unnoticed.
        EXPECT_GT(matches, 0) << pattern;
    }
}

TEST(Art, IsCachedOnEveryCoreAsOneThreadPaintsIt) {
    const GameDriver game;
    const platform::ClipLibrary alone(gameAssets());
    // Each listed animation is built afresh from this test's own library and must equal the cached
    // one frame by frame, so a clip that comes out differently when many are painted at once shows
    // here.
    for (const std::string_view key : ASSET_LIST) {
        ZelAnimation built(std::string{key});
        built.makeFromClip(*alone.make(key));
        expectSameFrames(*ZelAnimation::fromCache(key), built);
    }
}

}  // namespace
