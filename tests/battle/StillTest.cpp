#include "battle/BattleTest.h"
#include "support/Sending.h"

namespace {

using StillBattle = BattleTest;

// The hero walks when the tutorial and then the pause stop him, and the camera that leads him stays a
// hundredth of a pixel nearer or farther with the length of each frame: the same pixels, which are not sent
// again.
TEST_F(StillBattle, TheTutorialAndThePauseAfterItSendOnlyWhatChanges) {
    start(1);
    machine.movePointer(600, 120);
    runUntil([] { return game().isTip; });
    const Sending tutorial = Sending::over(machine, 200);
    EXPECT_GT(tutorial.changed, 0) << "its pictures play";
    EXPECT_EQ(tutorial.sent, tutorial.changed);

    click("PauseOk_mc");
    click("PauseOk_mc");
    ASSERT_FALSE(game().gamepause);
    click("Homebtn_mc");
    Sending::over(machine, 60);  // Its menu slides in.
    const Sending paused = Sending::over(machine, 600);
    EXPECT_EQ(paused.changed, 0);
    EXPECT_EQ(paused.sent, 0);

    // A frame that comes late, as a loaded machine's do.
    machine.advance(20);
    EXPECT_EQ(Sending::over(machine, 2).changed, 0);
}

}  // namespace
