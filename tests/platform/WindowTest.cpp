/*
 * Checks the SDL window's way from time and input to pixels: when frames are due, how pointer
 * events are shared out among them, where the stage lies in a window, how it is scaled and what a
 * key means. The first tests call those parts directly with plain numbers. The scaler is held
 * against SDL's own linear stretch, and the window tests then use that scaler to work out what a
 * whole window should show. Those tests share a fixture that sets SDL's hints before the window is
 * made; each step changes the stage, calls present() and reads the window's surface back.
 */
#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <iterator>
#include <random>

#include "platform/display/BitmapView.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/PackedBitmap.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/Keys.h"
#include "platform/sdl/PointerQueue.h"
#include "platform/sdl/Sdl.h"
#include "platform/sdl/SmoothScaler.h"
#include "platform/sdl/Viewport.h"
#include "platform/sdl/Window.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// Sixty of these make 1,000,000,020 ns, so 6,000 of them end 2 µs after 100 s.
constexpr Time PERIOD = 16'666'667ns;

// At 1 ms most calls must give no frame. At 50 ms there are 2,001 calls for 6,000 frames, so some
// call must give at least three, and MAX_FRAMES_AT_ONCE cannot go below that.
TEST(FramePacer, HoldsSixtyFramesASecondHoweverOftenItIsAsked) {
    for (const Time interval : {Time(1ms), Time(6'944'444ns), Time(20ms), Time(50ms)}) {
        FramePacer pacer(0s);
        int frames = 0;
        for (Time now = 0s; now < 100s; now += interval) frames += pacer.takeDueFrames(now, PERIOD);
        // The loop stops short of 100 s, which 6,944,444 ns does not divide evenly, so a last call
        // at exactly 100 s closes the count at the same instant for each interval.
        EXPECT_EQ(frames + pacer.takeDueFrames(100s, PERIOD), 6000) << interval.count();
    }
}

TEST(FramePacer, DoesNotRaceAfterAStall) {
    FramePacer pacer(0s);
    EXPECT_EQ(pacer.takeDueFrames(1h, PERIOD), FramePacer::MAX_FRAMES_AT_ONCE);
    // An hour holds some 216,000 periods. What exceeds the limit is dropped, not owed: the same
    // instant gives nothing more, and one period later a single frame is due.
    EXPECT_EQ(pacer.takeDueFrames(1h, PERIOD), 0);
    EXPECT_EQ(pacer.takeDueFrames(1h + PERIOD, PERIOD), 1);
}

TEST(PointerQueue, EachEdgeGetsAFrameOfItsOwnWhereItHappened) {
    using enum PointerQueue::Action;
    const auto stage = std::make_shared<Stage>(720, 480);
    std::string log;
    const auto downs = stage->pointerDown.subscribe([&](const auto&) { log += "down "; });
    const auto ups = stage->pointerUp.subscribe([&](const auto&) { log += "up "; });

    PointerQueue queue;
    for (const auto& [action, x] :
         {std::pair{MOVE, 1.0}, {MOVE, 2}, {PRESS, 2}, {RELEASE, 2}, {MOVE, 3}, {MOVE, 4}}) {
        queue.push(action, {x, 0});
    }
    // Frame 1 takes the first two moves and the press, frame 2 the release, frame 3 the last two
    // moves as one, and frame 4 finds nothing new, so the pointer stays at 4.
    for (int frame = 0; frame < 4; ++frame) {
        queue.deliver(*stage);
        log += std::to_string(static_cast<int>(stage->pointer().x)) + ", ";
    }
    EXPECT_EQ(log, "down 2, up 2, 4, 4, ");
}

TEST(Viewport, KeepsTheProportionsWithBarsUnlessStretched) {
    Stage stage(720, 480);
    // The smaller of 1920 / 720 = 2.67 and 1080 / 480 = 2.25 sets the scale: 720 × 2.25 = 1620,
    // and half of the 300 columns left over is 150.
    EXPECT_EQ(viewport(stage, 1920, 1080), (PixelRect{150, 0, 1620, 1080}));
    EXPECT_EQ(viewport(stage, 360, 1000), (PixelRect{0, 380, 360, 240}));
    stage.align = StageAlign::TOP_LEFT;
    EXPECT_EQ(viewport(stage, 1920, 1080), (PixelRect{0, 0, 1620, 1080}));
    stage.scaleMode = ScaleMode::EXACT_FIT;
    EXPECT_EQ(viewport(stage, 360, 1000), (PixelRect{0, 0, 360, 1000}));
}

TEST(Viewport, TheFirstSizeSuitsTheDesktop) {
    const Stage stage(720, 480);
    EXPECT_EQ(startScale(stage, 0, 0), 1);
    // A scale of 1.5 needs 1080 by 720, which would leave only 20 of the 740 rows, and 1 is
    // expected. On 1040 rows a scale of 2 leaves 80 and is taken. The upright desktop is bound by
    // its width: 1440 does not fit into 1200, but 1080 does.
    EXPECT_EQ(startScale(stage, 1366, 740), 1);
    EXPECT_EQ(startScale(stage, 1600, 870), 1.5);
    EXPECT_EQ(startScale(stage, 1920, 1040), 2);
    EXPECT_EQ(startScale(stage, 1200, 1920), 1.5);
}

/// Whether each channel of each pixel lies within `levels` of the other's.
bool isWithin(std::span<const Pixel> a, std::span<const Pixel> b, int levels) {
    // Spans of different lengths are unequal. Only the three colour channels in the low 24 bits
    // count; the top byte is not compared.
    return std::ranges::equal(a, b, [levels](Pixel x, Pixel y) {
        for (const int shift : {0, 8, 16}) {
            // The casts to int come before the subtraction, because the difference of two unsigned
            // values would wrap round instead of going below 0.
            if (std::abs(static_cast<int>(x >> shift & 255) - static_cast<int>(y >> shift & 255)) > levels)
                return false;
        }
        return true;
    });
}

TEST(SmoothScaler, ScalesAsSdlDoesWholeAndInBandsOfRowsAndKeepsOffTheBars) {
    std::minstd_rand noise(17);
    Bitmap picture(720, 480);
    for (int y = 0; y < picture.height(); ++y) {
        std::ranges::generate(picture.row(y), [&] { return noise() | OPAQUE; });
    }
    // SDL borrows these pixels and does not copy them, so the picture must outlive the surface;
    // being declared first, it is destroyed last. SDL counts the pitch in bytes, hence the 4 for
    // each pixel.
    const SdlHandle<SDL_Surface, SDL_FreeSurface> source(SDL_CreateRGBSurfaceWithFormatFrom(
        picture.row(0).data(), 720, 480, 32, picture.stride() * 4, SDL_PIXELFORMAT_ARGB8888));
    // Its top byte differs from that of the opaque picture, so a pixel scaled into a bar shows up
    // whatever its colour.
    constexpr Pixel BAR = 0x12345678;

    // The target lies in wider rows, at pixels that start anywhere in the processor's lines of 64 bytes. Our
    // own way gives SDL's pixels; pixman's rounding may differ by a level.
    const struct {
        int width;
        int height;
        int left;
        // In pixels, and at least left + width. The last case has one bar pixel on the left and
        // two on the right of each row; the one before it has no bars.
        int pitch;
    } cases[] = {
        {1620, 1080, 150, 1920}, {1081, 719, 7, 1100}, {720, 480, 3, 730}, {361, 240, 0, 361}, {2, 2, 1, 5}};
    for (const auto& [width, height, left, pitch] : cases) {
        const SdlHandle<SDL_Surface, SDL_FreeSurface> expected(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_SoftStretchLinear(source.get(), nullptr, expected.get(), nullptr);
        const auto* sdl = static_cast<const Pixel*>(expected->pixels);

        for (const bool isOwn : {true, false}) {
            if (isOwn && !SmoothScaler::hasOwnWay()) continue;
            SmoothScaler scaler(720, 480, width, height, isOwn);
            std::vector<Pixel> whole(std::size_t(pitch) * height, BAR);
            std::vector<Pixel> banded(whole);
            scaler.scale(picture, {0, height}, whole.data() + left, pitch);
            // Twelve bands of 37 source rows reach row 444, and the last is cut to 36 rows. A
            // smoothed target row can draw on source rows of two bands, so targetRows() must hand
            // out the rows at each seam too; a row left out would still hold BAR.
            for (int top = 0; top < 480; top += 37) {
                scaler.scale(picture, scaler.targetRows({top, std::min(top + 37, 480)}), banded.data() + left,
                             pitch);
            }
            const auto where = [&] {
                return testing::Message()
                       << width << " × " << height << (isOwn ? " our own way" : " by pixman");
            };
            for (int y = 0; y < height; ++y) {
                const auto row = [&](const std::vector<Pixel>& pixels) {
                    return std::span(pixels).subspan(std::size_t(y) * pitch, pitch);
                };
                std::vector<Pixel> bars(pitch, BAR);
                // The surface's pitch is in bytes and may exceed the width, so the row is found by
                // the pitch.
                std::copy_n(sdl + std::ptrdiff_t(y) * expected->pitch / 4, width, bars.begin() + left);
                // The bars are compared exactly and on their own, since isWithin() ignores the top
                // byte and allows pixman one level.
                ASSERT_TRUE(std::ranges::equal(row(whole).first(left), std::span(bars).first(left)) &&
                            std::ranges::equal(row(whole).subspan(left + width),
                                               std::span(bars).subspan(left + width)))
                    << where() << ", the bars of row " << y;
                ASSERT_TRUE(isWithin(row(whole), bars, isOwn ? 0 : 1)) << where() << ", row " << y;
                // No tolerance here, even for pixman: a row must not depend on the band it was
                // scaled in.
                ASSERT_TRUE(std::ranges::equal(row(whole), row(banded)))
                    << where() << ", row " << y << " in bands";
            }
        }
    }
}

/// A window on SDL's display in memory, which scales into its own pixels on the processor, as under X without
/// a graphics card; they can be read back.
class WindowInMemory : public testing::Test {
protected:
    // Hints hold for the whole process, so they must not reach the next test. This body runs while
    // the window still exists, as members are destroyed after it.
    ~WindowInMemory() override {
        for (const char* hint : HINTS) SDL_ResetHint(hint);
    }

    /// The colours of the window's pixels, row after row.
    std::vector<Pixel> shown() const {
        // Fetched anew for each reading, because resizing a window makes its former surface
        // invalid.
        const SDL_Surface* surface = SDL_GetWindowSurface(window.handle());
        std::vector<Pixel> pixels;
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const Pixel*>(static_cast<const char*>(surface->pixels) +
                                                             std::ptrdiff_t(y) * surface->pitch);
            std::transform(row, row + surface->w, std::back_inserter(pixels),
                           [](Pixel pixel) { return pixel & ~OPAQUE; });
        }
        return pixels;
    }

    /// The colours that the window should show for that picture of the stage.
    std::vector<Pixel> shownFor(const Bitmap& picture) const {
        const SDL_Surface* surface = SDL_GetWindowSurface(window.handle());
        const PixelRect area = viewport(stage, surface->w, surface->h);
        // The pixels start at 0, so the bars are expected to be black.
        std::vector<Pixel> pixels(std::size_t(surface->w) * surface->h);
        SmoothScaler(stage.width(), stage.height(), area.width, area.height)
            .scale(picture, {0, area.height}, pixels.data() + area.y * surface->w + area.x, surface->w);
        for (Pixel& pixel : pixels) pixel &= ~OPAQUE;
        return pixels;
    }

    /// Without the last, SDL would look for OpenGL to draw the window's pixels with.
    static constexpr std::array HINTS{SDL_HINT_VIDEODRIVER, SDL_HINT_RENDER_DRIVER,
                                      SDL_HINT_FRAMEBUFFER_ACCELERATION};
    // Must stay above the window: members are initialised in the order they are declared, and SDL
    // reads these hints when it starts its video and makes the window.
    bool isInMemory =
        SDL_SetHint(HINTS[0], "offscreen") && SDL_SetHint(HINTS[1], "software") && SDL_SetHint(HINTS[2], "0");
    Stage stage{72, 48};
    Window window{stage, "Test", std::nullopt};
};

TEST_F(WindowInMemory, ShowsEachChangeAtOnceAndNoOldPixel) {
    // The scale is 2.25, the smaller of 170 / 72 and 108 / 48, which gives a picture of 162 by 108
    // with bars of 4 columns at either side.
    SDL_SetWindowSize(window.handle(), 170, 108);
    window.repaint();
    const auto base = std::make_shared<Bitmap>(72, 48, OPAQUE | 0x203040);
    stage.spawnChild<BitmapView>(base);
    const auto sprite = stage.spawnChild<BitmapView>(std::make_shared<Bitmap>(6, 6, 0xFFFF0000));
    // A writer may keep a row and write into it whenever it likes.
    const std::span<Pixel> kept = base->row(40);

    // The two empty changes show the first picture and then one in which nothing has changed. The
    // write through the kept row calls no method of the bitmap, so the window has to notice it by
    // itself.
    const std::function<void()> changes[] = {
        [] {},
        [] {},
        [&] { sprite->y = 20; },
        [&] { sprite->x = 60, sprite->y = 3; },
        [&] { kept[10] = OPAQUE | 0x00FF00; },
        [&] {
            // At 2.25 this row covers the target rows from 22.5 to 24.75, and smoothing carries it
            // into their neighbours, which must be renewed as well.
            base->fill({0, 10, 72, 1}, OPAQUE | 0xFFFFFF);
        },
        [&] { window.repaint(); },
    };
    for (const auto& change : changes) {
        change();
        window.present();
        // Composed from nothing at each step and compared over the whole window, so a trace of the
        // sprite's former place fails.
        Bitmap expected(*base);
        expected.draw(*sprite->bitmap, sprite->placement());
        ASSERT_EQ(shown(), shownFor(expected));
    }
}

// As a camera draws: the base layer's owner reports each frame's damage, and something above it comes and
// goes.
TEST_F(WindowInMemory, ShowsABaseLayerThatReportsItsDamageWithAndWithoutAnythingOverIt) {
    SDL_SetWindowSize(window.handle(), 170, 108);
    window.repaint();
    const auto base = std::make_shared<Bitmap>(72, 48);
    const auto view = stage.spawnChild<BitmapView>(base);
    const auto sprite = stage.spawnChild<BitmapView>(std::make_shared<Bitmap>(6, 6, 0xFFFF0000));
    const auto back = std::make_shared<const PackedBitmap>(Bitmap(72, 48, OPAQUE | 0x203040));
    const auto dot = std::make_shared<const PackedBitmap>(Bitmap(3, 3, OPAQUE | 0x00FF00));
    Point dotAt{5, 5};
    DrawList drawn;

    const std::function<void()> changes[] = {
        [] {},
        [] {},
        [&] {
            dotAt = {40, 30};
        },
        [&] { sprite->visible = false; },
        [&] {
            dotAt = {60, 2};
        },
        [] {},
        [&] { sprite->visible = true, sprite->y = 30; },
        [&] {
            // Both layers change in one frame: the sprite goes from columns 0–5 to 20–25, and the
            // dot lands between the two places.
            dotAt = {10, 31}, sprite->x = 20;
        },
        [&] { window.repaint(); },
    };
    for (const auto& change : changes) {
        change();
        // The list is told the full picture each time, the background before the dot that lies
        // over it.
        drawn.begin();
        drawn.draw(*base, back, {});
        drawn.draw(*base, dot, Matrix().translate(dotAt.x, dotAt.y));
        // The damage must reach the view before present(), which is to show it in this same frame.
        view->addDamage(drawn.end(*base));
        window.present();
        // Copied from the base layer as it now is, so what is compared is the window against that
        // layer.
        Bitmap expected(*base);
        if (sprite->visible) expected.draw(*sprite->bitmap, sprite->placement());
        ASSERT_EQ(shown(), shownFor(expected));
    }
}

TEST(Keys, GetTheirVirtualCodesAndCharacters) {
    const struct {
        SDL_Keycode key;
        int modifiers;
        // The text that came with the key. Where it is empty, the character must follow from the
        // key and its modifiers: A with Ctrl and Caps Lock gives 'A', but keypad 9 without Num
        // Lock gives 0.
        const char* typed;
        int keyCode;
        // One whole code point: the euro sign comes as three bytes of UTF-8 and is expected as a
        // single value.
        char32_t charCode;
    } cases[] = {
        {SDLK_z, 0, "z", 90, 'z'},
        {SDLK_a, KMOD_LCTRL | KMOD_CAPS, "", 65, 'A'},
        {SDLK_9, KMOD_RSHIFT, ")", 57, ')'},
        {SDLK_e, KMOD_MODE, "€", 69, U'€'},
        {SDLK_BACKQUOTE, KMOD_LCTRL | KMOD_LSHIFT, "", 192, 126},
        {SDLK_RETURN, 0, "", 13, 13},
        {SDLK_BACKSPACE, KMOD_LSHIFT, "", 8, 8},
        {SDLK_KP_0, KMOD_NUM, "0", 96, '0'},
        {SDLK_KP_9, 0, "", 105, 0},
        {SDLK_KP_ENTER, 0, "", 108, 13},
        {SDLK_F12, 0, "", 123, 0},
        {SDLK_UP, 0, "", 38, 0},
        {SDLK_AC_BACK, 0, "", KeyEvent::BACK, 0},
        {SDLK_VOLUMEUP, 0, "", 0, 0},
    };
    for (const auto& c : cases) {
        SDL_Keysym key{};
        key.sym = c.key;
        key.mod = static_cast<Uint16>(c.modifiers);
        const KeyEvent event = toKeyEvent(key, c.typed);
        EXPECT_EQ(event.keyCode, c.keyCode) << SDL_GetKeyName(c.key);
        EXPECT_EQ(event.charCode, c.charCode) << SDL_GetKeyName(c.key);
    }
}

}  // namespace
}  // namespace platform
