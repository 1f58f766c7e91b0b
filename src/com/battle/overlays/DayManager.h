#pragma once

#include "com/battle/effects.h"

/// Announces the day: its backing unrolls, the number comes, and after a while both sink and fade.
class DayManager : public ZelActor {
public:
    explicit DayManager(int day);

    void update() override;

private:
    std::shared_ptr<ZelActor> _dayActor;  ///< The number; empty for a day that has none.
    FadeOut _fade{100};
};
