#pragma once

#include "com/progress/Quests.h"
#include "zelkor/ZelActor.h"

/// The banner of a quest just done: it plays, holds, fades and leaves.
class QuestManager : public ZelActor {
public:
    /// Call it where the quest's counter has changed or its boss has died. If that completes the quest, it
    /// sets the flag, puts the banner over the running screen, reports the achievement and gives the banner;
    /// else null.
    static std::shared_ptr<QuestManager> raise(int questType);

    explicit QuestManager(int questType);

    void update() override;

private:
    int _liveCount = 0;  ///< Updates since the animation ended.
};
