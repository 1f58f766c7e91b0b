/*
 * Runs the sample state headlessly and checks its picture and its memory use. The fixture switches
 * to the state and runs one frame, so each test starts with a picture already drawn.
 */
#include "support/FrameworkTest.h"
#include "support/SampleState.h"
#include "zelkor/allocations.h"

namespace {

constexpr platform::Argb BLACK = 0xFF000000;

struct Sample : FrameworkTest {
    Sample() {
        ZelG::switchState(std::make_shared<SampleState>());
        machine.runFrames();
    }
};

TEST_F(Sample, ShowsTheRightPixelsBeforeAndAfterAClick) {
    // The click moves the slab 100 to the left, so the second pass checks the same picture with
    // the new place.
    for (const int windowX : {560, 460}) {
        EXPECT_EQ(pixel(360, 251), SampleState::RUNNER);
        EXPECT_EQ(pixel(369, 249), BLACK) << "the runner stands on a corner";
        EXPECT_EQ(pixel(windowX + 19, 240), SampleState::SLAB);
        EXPECT_EQ(pixel(windowX + 20, 240), BLACK);
        EXPECT_EQ(pixel(50, 50), SampleState::BUTTON);
        EXPECT_EQ(pixel(50, 200), 0xFFFFFFFF);
        machine.click(50, 50);
        machine.runFrames();
    }
}

TEST_F(Sample, FramesAndDispatchesAllocateNothing) {
    // Done before counting, so that the click's own allocations stay out of the sum.
    machine.click(50, 50);
    const long before = allocationCount();
    // Emitting the signal directly runs the framework's frame without the machine's own work
    // around it.
    machine.stage().enterFrame.emit();
    state().defGroup->getExtant<ZelButton>()->eventClick.dispatch(*state().defGroup->getExtant<ZelButton>());
    state().defGroup->sort();
    machine.stage().enterFrame.emit();
    EXPECT_EQ(allocationCount(), before);
}

}  // namespace
