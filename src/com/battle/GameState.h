#pragma once

#include "com/shell/Screen.h"

/// One day of battle.
class GameState : public Screen {
public:
    explicit GameState(int day) : curDay(day) {}

    const int curDay;
};
