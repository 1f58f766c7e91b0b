#pragma once

#include "com/progress/ProgressRecord.h"
#include "zelkor/ZelActor.h"

/// The six blocks that show a stat's or a gun's upgrade level, which is their frame.
class LevelBlocks : public ZelActor {
public:
    struct Look {
        const char* key;
        const char* markerKey;
        Numbered<int, UPGRADE_STEP_COUNT> blockX;  ///< From the middle.
    };

    LevelBlocks(const Look& look, double atX, double atY);

    void update() override;
    /// Flashes the last lit block; at least one must be lit.
    void markNewest();

private:
    Look _look;
    std::shared_ptr<ZelActor> _marker;
};
