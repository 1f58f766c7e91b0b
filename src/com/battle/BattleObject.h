#pragma once

#include "com/battle/GameState.h"
#include "com/progress/ProgressRecord.h"

/// Mixed into whatever lives in a battle. The battle owns it, so both references outlast it.
class BattleObject {
protected:
    BattleObject();
    ~BattleObject() = default;

    /// A whole number from 0 to `count` − 1, each as likely as the others.
    static int roll(int count);
    /// The jolt of a blast or a boss's blow.
    static void shakeView();

    GameState& game;
    ProgressRecord& main;
};
