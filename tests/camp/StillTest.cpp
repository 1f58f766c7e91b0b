#include "camp/Camp.h"
#include "support/Sending.h"

namespace {

// The lists of these tabs show through a mask, under the portal's logo.
TEST(Camp, AStillTabSendsOnlyWhatChanges) {
    Camp camp;
    for (const auto tab : {Camp::GUNS, Camp::HATS, Camp::QUESTS, Camp::HERO}) {
        SCOPED_TRACE(tab);
        camp.open(tab);
        camp.machine.movePointer(700, 460);
        Sending::over(camp.machine, 30);  // It opens.
        const Sending still = Sending::over(camp.machine, 120);
        EXPECT_EQ(still.sent, still.changed);
    }
}

}  // namespace
