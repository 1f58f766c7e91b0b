/*
 * Checks the clip language from its text to the resulting clip: expressions, keyframes, easing,
 * nested clips, loops, tables and error messages. Most tests write a small clip, let path() step
 * through its frames and compare the horizontal centres, so a value under test is usually fed into
 * x. The error cases go through picture() instead, which takes a clip from reading to painting.
 */
#include <gmock/gmock.h>

#include "clips/Art.h"

using namespace platform;
using testing::ElementsAre;

namespace {

/// The middle of the clip's bounds from left to right, on each of its frames.
std::vector<double> path(const Art& art, std::string_view name = "A") {
    std::vector<double> places;
    const auto clip = art.make(name);
    for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
        clip->gotoAndStop(frame);
        // The centre equals x for a shape that is centred on its position, whatever its width. A
        // frame that shows nothing counts as 0.
        places.push_back(clip->bounds().x + clip->bounds().width / 2);
    }
    return places;
}

TEST(ClipFormat, BracesWorkOutValues) {
    // Trigonometry is in degrees, so the long sum is 1 - 1 + 8 + 4 + 15 = 27. The remainder takes
    // the sign of the divisor, which makes -1 % 3 equal 2. An || whose left side holds does not
    // look up the unknown name on its right. Braces are replaced as text within a word: 1{half*2}
    // is a 1 followed by a 1, so 11, and -{half} becomes -0.5.
    const std::pair<std::string, double> cases[] = {
        {"{1 + 2*3 - 4/2}", 5},
        {"{10-3-2}", 5},
        {"{-(1+2)*-2}", 6},
        {"{-1 % 3}", 2},
        {"{2 <= 2 && !(1 > 2) || missing}", 1},
        {"{0 ? 1 : 0 ? 2 : 3}", 3},
        {"{hat == 'cap' ? 7 : 8}", 7},
        {"{'c' + 'ap' != hat}", 0},
        {"{sin(90) + cos(180) + pow(2, 3) + clamp(9, 0, 4) + lerp(10, 20, .5)}", 27},
        {"{noise(3) == noise(3) && noise(3) != noise(4) && noise(3) < 1}", 1},
        {"1{half*2}", 11},
        {"-{half}", -0.5},
        {"{twice}", 1},
    };
    for (const auto& [word, expected] : cases) {
        // The word is used above the definition of half, and twice also refers to it, so
        // definitions have to work regardless of their order. The trailing # remark must not
        // become part of the value.
        const Art art("let twice={half*2}\nclip A hat=cap\n  rect w=2 h=2 x=" + word +
                      "  # why\nlet half=0.5");
        EXPECT_NEAR(path(art)[0], expected, 1e-9) << word;
    }
}

TEST(ClipFormat, EachPropertyMovesBetweenItsOwnKeyframes) {
    const Art art(R"(
clip A frames=9
  rect w=2 h=2 x=99
    @2 x=10
    @3 y=5
    @4 x=20 ease=hold
    @6 x=0 ease=in
    @{frames-1} x=8
clip Fade frames=3
  rect w=2 h=2
    @1 fill=#f00
    @3 fill=none)");
    // Before its first keyframe a property already has that keyframe's value, so the 99 never
    // shows. Frame 3 is halfway from 10 to 20, as the keyframe there sets only y. Hold keeps 20
    // until frame 6. Frame 7 is halfway in time to 8, and easing in gives a quarter of the way, 2.
    EXPECT_THAT(path(art), ElementsAre(10, 10, 15, 20, 20, 0, 2, 8, 8));
    // Fading to no fill keeps the red and lowers its alpha: halfway that is 0x80.
    EXPECT_EQ(pixelAt(art.picture("Fade", 2), 0, 0), 0x80FF0000);
}

TEST(ClipFormat, EveryEaseLeavesItsKeyframeAndReachesTheNext) {
    for (const std::string ease : {"linear", "in", "out", "inout", "back", "bounce", "elastic"}) {
        const auto places =
            path(Art("clip A frames=201\n  rect w=2 h=2 ease=" + ease + "\n    @1 x=0\n    @201 x=1"));
        // The whole way is 1 over 200 steps, so a jump above 0.1 between neighbours means that an
        // ease misses one of its ends or breaks in between.
        for (std::size_t i = 1; i < places.size(); ++i) ASSERT_NEAR(places[i], places[i - 1], 0.1) << ease;
        // Back and elastic are the two that must overshoot the target; the others stay below 1.05.
        EXPECT_EQ(std::ranges::max(places) > 1.05, ease == "back" || ease == "elastic") << ease;
    }
}

TEST(ClipFormat, AUsedClipFollowsItsCallersTime) {
    const Art art(R"(
clip Slide frames=3 y=0
  rect w=2 h=2 x={frame+y}
clip Rests frames=5
  use Slide
clip Loops frames=5
  use Slide loop=1
clip Late frames=5
  group from=3 to=4
    use Slide
clip Picks frames=3
  use Slide frame={4-frame} y={t*100}
clip Steps frames=6 step=2
  use Slide frames=6)");
    // Slide has three frames, so the caller's frames 4 and 5 rest on its last one, whereas loop=1
    // starts it again.
    EXPECT_THAT(path(art, "Rests"), ElementsAre(1, 2, 3, 3, 3));
    EXPECT_THAT(path(art, "Loops"), ElementsAre(1, 2, 3, 1, 2));
    // Time inside the group begins at from: frames 3 and 4 show Slide's 1 and 2. Outside that span
    // nothing is drawn, which path() gives as 0.
    EXPECT_THAT(path(art, "Late"), ElementsAre(0, 0, 1, 2, 0));
    // Frames 3, 2 and 1 are picked while t goes 0, 0.5, 1, so the sums are 3 + 0, 2 + 50 and 1 +
    // 100.
    EXPECT_THAT(path(art, "Picks"), ElementsAre(3, 52, 101));
    // Each pose is held for two frames, but the last frame always shows its own pose: 6 and not 5.
    EXPECT_THAT(path(art, "Steps"), ElementsAre(1, 1, 3, 3, 5, 6));
}

TEST(ClipFormat, LoopsAndTablesMakeFamilies) {
    // The range 2..1 counts down, while 1..{0} must make no pass, since its piece exists in no
    // drawing. The table may follow the loop that reads it, lines may end in CR LF, and quotes
    // protect the # and = in the second row.
    const Art art(
        "for hats\r\n"
        "  for n in 2..1 07\r\n"
        "    clip Hat{suffix}_{n} frames={n}\r\n"
        "      #\r\n"
        "      for never in 1..{0}\r\n"
        "        piece no/such\r\n"
        "      if {hat}\r\n"
        "        rect w=2 h=2 x=5\r\n"
        "      else\r\n"
        "        let far={n*10}\r\n"
        "        rect w=2 h=2 x={far}\r\n"
        "table hats suffix hat\r\n"
        "  \"\" none\r\n"
        "  2  \"a # b=c\"\r\n");
    // The first row has an empty suffix, and its hat, none, counts as false. The else branch
    // therefore places the shape at 2*10.
    EXPECT_THAT(path(art, "Hat_2"), ElementsAre(20, 20));
    EXPECT_THAT(path(art, "Hat2_1"), ElementsAre(5));
    // The word 07 keeps its zero in the name but counts as 7 frames.
    EXPECT_EQ(art.make("Hat_07")->totalFrames(), 7);
}

TEST(ClipFormat, AMistakeNamesItsFileAndLine) {
    struct Case {
        std::string clips;
        std::string message;
        std::string drawing = "<svg/>";
    };
    // Each message is only the start of what is thrown. The first case has no clip A, the name
    // that picture() asks for by default. A branch that is not taken is still checked, as the case
    // with if {0} shows, and a picture that is too large is reported at the clip's line, not at
    // the layer's.
    const Case cases[] = {
        {"clip B", "unknown clip 'A'"},
        {"clip A\n\n  grop", "test.clip:3: unknown keyword 'grop'"},
        {"clip A\n  if {0}\n    group w=2", "test.clip:3: unknown property 'w'"},
        {"clip A\n  group\n    @1 size=2", "test.clip:3: unknown property 'size'"},
        {"clip A\n  group x=1 x=2", "test.clip:2: 'x' is given twice"},
        {"clip A\n  group x=left", "test.clip:2: 'x' must be a number, not 'left'"},
        {"clip A\n  group x={1/0}", "test.clip:2: 'x' must be a number, not 'inf'"},
        {"clip A\n  group tint=#12345", "test.clip:2: 'tint' must be a colour, not '#12345'"},
        {"clip A\n  group x={2*}", "test.clip:2: expected a value before '}' in '{2*}'"},
        {"clip A\n  group x={min(1)}", "test.clip:2: 'min' takes 2 value(s)"},
        {"clip A\n  text \"open", "test.clip:2: a quote is not closed"},
        {"clip A\n\tgroup", "test.clip:2: a tab"},
        {"clip A\n  group x={lost}", "test.clip:2: unknown name 'lost'"},
        {"clip A\n  piece d/lost", "test.clip:2: unknown piece 'd/lost'"},
        {"clip A\n  use Lost", "test.clip:2: unknown clip 'Lost'"},
        {"clip A\n  use B hat=1\nclip B", "test.clip:2: the clip 'B' has no parameter 'hat'"},
        {"clip A hat=1\n  use B\nclip B\n  group x={hat}", "test.clip:4: unknown name 'hat'"},
        {"clip A\n  use A", "test.clip:2: the clip 'A' uses itself"},
        {"clip A\n  use A name=inner", "test.clip:2: the clip 'A' uses itself"},
        {"let a={a}\nclip A x={a}", "test.clip:1: 'a' depends on itself"},
        {"clip A frames=0", "test.clip:1: 'frames' must be a number, 1 or more"},
        {"clip A\n  @1 x=0", "test.clip:2: a keyframe must be indented under a layer"},
        {"clip A\n  clip B", "test.clip:2: a clip cannot stand in a clip"},
        {"clip A\nclip A", "test.clip:2: 'A' is already defined at test.clip:1"},
        {"let a=1\nlet a=2", "test.clip:2: 'a' is already defined at test.clip:1"},
        {"table t a b\n  1", "test.clip:2: a row needs one word for each column"},
        {"for lost\n  clip A", "test.clip:1: unknown table 'lost'"},
        {"clip A\n  rect w=1e12 h=9", "test.clip:1: the picture is too large"},
        {"clip A\n  piece d/p", "art/d.svg:2: bad SVG", "<svg>\n<g id='p'></svg>"},
        {"clip A\n  piece d/p", "art/d.svg:2: there are two pieces 'p'",
         "<svg><g id='p'/>\n<g id='p'/></svg>"},
        {"clip A\n  piece d/p", "art/d.svg:2: nothing in the drawing has the id 'lost'",
         "<svg>\n<g id='p' fill='url(#lost)'/></svg>"},
    };
    for (const Case& each : cases) {
        // Art is built inside the lambda so that an error counts whether it comes from reading,
        // making or painting.
        EXPECT_THAT([&] { Art(each.clips, each.drawing).picture(); },
                    testing::ThrowsMessage<ClipError>(testing::StartsWith(each.message)));
    }
}

TEST(ClipFormat, ABrokenClipLeavesTheOthersAlone) {
    // The loop yields Bad1, Good1, Bad2, Good2, so Good2 follows two failures. The drawing is
    // malformed as well, which must not matter to clips that use no piece of it.
    const Art art("for n in 1 2\n  clip Bad{n}\n    grop\n  clip Good{n} frames=3", "<svg");
    EXPECT_THROW(art.make("Bad1"), ClipError);
    EXPECT_EQ(art.make("Good2")->totalFrames(), 3);
}

}  // namespace
