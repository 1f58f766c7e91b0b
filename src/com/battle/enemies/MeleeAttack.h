#pragma once

#include "com/battle/enemies/Enemy.h"

struct MeleeTraits {
    int windUpFrames;        ///< Frames within reach before the clip "attack" starts.
    const char* windUpClip;  ///< Null lets the current clip run on.
    int strikeFrame;         ///< Frame of "attack" on which the blow lands.
    int damage;
    const char* sound = "zhit";
    bool shakesView = false;
};

/// An enemy's blows: with the hero in reach it stops, winds up and strikes, over and over. A hero who steps
/// out of reach breaks off the wind-up and the swing.
class MeleeAttack : BattleObject {
public:
    /// In pixels.
    static constexpr double REACH = 50;

    MeleeAttack(Enemy& attacker, const MeleeTraits& traits) : _attacker(attacker), _traits(traits) {}

    void update();
    /// Whether it keeps the enemy from moving in this frame.
    bool isAttack() const { return _isAttack; }

private:
    void windUp();
    void swing();

    Enemy& _attacker;
    const MeleeTraits& _traits;
    bool _isAttack = false;
    bool _canAttack = true;  ///< False during the swing.
    int _attackCount = 0;    ///< Frames of the wind-up so far.
};
