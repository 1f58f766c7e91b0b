#include "support/FrameworkTest.h"
#include "zelkor/ZelActor.h"

namespace {

constexpr platform::Argb RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF;

struct CameraDamage : FrameworkTest {
    CameraDamage() { cacheBlocks("lamp", 40, 20, {RED, GREEN}); }

    /// Every pixel in which `after` differs from `before` lies inside `dirty`.
    static void expectInside(const platform::PixelRect& dirty, const platform::Bitmap& before,
                             const platform::Bitmap& after) {
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                if (before.pixel(x, y) != after.pixel(x, y)) {
                    ASSERT_TRUE(dirty.contains(x, y)) << "changed at " << x << ", " << y;
                }
            }
        }
    }
};

// When the game falls behind it runs several frames before the window shows one: the picture then shows what
// each of them changed, and so does the dirty rectangle that the window copies.
TEST_F(CameraDamage, FramesRunBeforeOneRenderAllReachTheScreen) {
    const auto left = state().spawn<ZelActor>("lamp");
    const auto right = state().spawn<ZelActor>("lamp");
    left->x = 100, left->y = 100;
    right->x = 500, right->y = 300;
    // A layer above the camera's picture, so that the stage copies the picture onto its own screen.
    const auto badge =
        machine.stage().spawnChild<platform::BitmapView>(std::make_shared<platform::Bitmap>(30, 30, BLUE));
    badge->x = 300, badge->y = 20;

    const struct {
        ZelActor* first;
        ZelActor* second;  ///< Null for a frame that changes nothing.
    } cases[] = {{&*left, &*right}, {&*right, nullptr}};
    machine.runFrames();
    int index = 0;
    for (const auto& [first, second] : cases) {
        SCOPED_TRACE(index++);
        const platform::Bitmap before(machine.screen());
        first->stopAtFrame(first->shownFrame() % 2 + 1);
        machine.runFrames();
        if (second) second->stopAtFrame(second->shownFrame() % 2 + 1);
        machine.runFrames();

        const platform::Bitmap& shown = machine.screen();
        platform::Bitmap anew(shown.width(), shown.height(), 0xFF000000);
        machine.stage().paint(anew, {}, {});
        EXPECT_TRUE(shown == anew) << "the picture differs from one painted anew";
        expectInside(machine.stage().dirtyRect(), before, anew);
    }
}

}  // namespace
