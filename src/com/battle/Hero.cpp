/*
 * Plays the hero's part in each frame: he runs, looks for a target, and then either goes on with a
 * throw or aims and shoots. The target stays in curEnemy from frame to frame until a nearer one
 * replaces it or shootAtTarget lets it go. Drawing and firing the guns is left to _weapons, which
 * has to be told his facing before it shoots.
 */
#include "com/battle/Hero.h"

#include "com/battle/Hud.h"
#include "com/battle/enemies/Enemy.h"
#include "com/battle/projectiles/AddGrenade.h"
#include "com/progress/Hats.h"
#include "com/shell/Main.h"
#include "com/shell/QuestManager.h"
#include "zelkor/ZelG.h"
#include "zelkor/ZelMouse.h"

namespace {

constexpr ZelPoint BODY_SIZE{44, 75};
constexpr ZelPoint START{800, 560};
/// He stands while the pointer is this near on both axes.
constexpr double DEAD_ZONE = 30;

constexpr Mount HAND{{-8, 24}, {10, 24}};
constexpr double THROW_SPEED = 1.8;
constexpr int RELEASE_FRAME = 40;

/// How fast his legs go at the speeds that the camp sells.
double strideFor(double speed) {
    constexpr std::pair<double, double> STRIDES[] = {{5.5, 1.2}, {6, 1.3},   {6.5, 1.4},
                                                     {7, 1.5},   {7.5, 1.5}, {8, 1.6}};
    for (const auto& [known, stride] : STRIDES) {
        // The speeds are multiples of a half, which a double holds exactly, so they can be
        // compared with ==.
        if (speed == known) return stride;
    }
    return 1;
}

}  // namespace

Hero::Hero()
    : Fighter(heroMaxHealth(*Main::getInstance())),
      heropower(main.gunpower[main.curGun] + wornHat(main).power[main.curGun]),
      gunradius(main.gunradius[main.curGun] + wornHat(main).radius[main.curGun]),
      movespeed(main.herospeed + wornHat(main).speed) {
    const std::string suffix = (main.curHat > 1 ? std::to_string(main.curHat) : "") + "_mc";
    addAnimationFromCache("HeroDeath" + suffix, "death");
    addAnimationFromCache("HeroStay" + suffix, "stay");
    addAnimationFromCache("HeroBody" + suffix, "run");
    // Leaves out the hat's speed, with which the sum could miss the table and fall back to 1.
    animationSpeed = strideFor(main.herospeed);
    play();

    _handsGrenade = spawn<ZelActor>("HandGrenade_mc", HAND.facingRight.x, HAND.facingRight.y);
    _handsGrenade->visible = false;
    _handsGrenade->animationSpeed = THROW_SPEED;

    setCollidesWithFlags(game.carFlag);
    createBody(BODY_SIZE, START, game.heroFlag);
}

void Hero::live() {
    const ZelPoint pointer = ZelG::mouse->getWorldPosition();
    // Comes before findTarget, so a throw goes to the target kept from the last frame.
    if (ZelG::mouse->isReleased() && canThrow()) beginThrow();
    run(pointer);
    findTarget();

    _handsGrenade->visible = _throwingAt.has_value();
    if (_throwingAt) {
        continueThrow();
    } else {
        aim(pointer);
    }
}

void Hero::run(ZelPoint pointer) {
    if (std::abs(x - pointer.x) > DEAD_ZONE || std::abs(y - pointer.y) > DEAD_ZONE) {
        moveToward(pointer, movespeed);
        switchAnimation("run");
    } else {
        halt();
        switchAnimation("stay");
    }
}

void Hero::findTarget() {
    for (auto enemy = game.zombiesArr.rbegin(); enemy != game.zombiesArr.rend(); ++enemy) {
        const double away = (*enemy)->distanceToHero();
        // With a target last measured at 200, an enemy at 150 replaces it, and one at 180 that
        // comes later in the loop does not. At equal distance the one already held stays.
        if ((*enemy)->deathBol || away >= gunradius || (curEnemy && away >= _targetDistance)) continue;
        curEnemy = *enemy;
        _targetDistance = away;
    }
}

void Hero::aim(ZelPoint pointer) {
    _weapons.takeOut();
    if (curEnemy) {
        shootAtTarget();
    } else {
        faceToward(pointer.x);
        _weapons.holdLevel();
    }
    _weapons.reload();
}

void Hero::shootAtTarget() {
    face(x > curEnemy->x ? FACING_LEFT : FACING_RIGHT);
    _weapons.shootAt(placeOf(*curEnemy));

    // Measured afresh in each frame, so that findTarget compares the others with where the target
    // is now. It is let go only after this frame's shot.
    _targetDistance = curEnemy->distanceToHero();
    if (_targetDistance < gunradius && !curEnemy->deathBol) return;
    curEnemy = nullptr;
    _weapons.forgetTarget();
}

void Hero::face(Facing facing) {
    Fighter::face(facing);
    _weapons.face(facing);
}

bool Hero::canThrow() const {
    return !_throwingAt && curEnemy && grenadeCount > 0 && game.canGrenade;
}

void Hero::beginThrow() {
    --grenadeCount;
    game.hud->updateGrenade();
    _throwingAt = placeOf(*curEnemy);
    _handsGrenade->playFromFrame(1);
}

void Hero::continueThrow() {
    _weapons.putAway();
    const Facing facing = x < _throwingAt->x ? FACING_RIGHT : FACING_LEFT;
    face(facing);
    HAND.turn(*_handsGrenade, facing);

    // At a speed of 1.8 the frame count need not be whole, so it is made so before it is compared.
    if (toInt(_handsGrenade->currentFrame) == RELEASE_FRAME) {
        // The target cannot be null here, as shootAtTarget, which clears it, does not run during a
        // throw. It may be another enemy by now, though, while the place is still the one noted at
        // the start.
        game.layer3->spawn<AddGrenade>(*_throwingAt, curEnemy);
        ++main.grenadeThrows;
        QuestManager::raise(quests::GRENADES);
    }
    if (_handsGrenade->isOnLastFrame()) {
        _handsGrenade->stopAtFrame(1);
        _throwingAt.reset();
    }
}

void Hero::takeDamage(int damage) {
    // With 20 armour, a hit of 30 takes all 20 and then 10 of his health.
    const int absorbed = std::min(damage, game.curAR);
    game.curAR -= absorbed;
    curHP -= damage - absorbed;
}

void Hero::playDeath() {
    Fighter::playDeath();
    // He may die in the middle of a throw, and live(), which would hide the hand, no longer runs.
    _handsGrenade->stopAtFrame(1);
    _handsGrenade->visible = false;
    _weapons.drop();
}

void Hero::leave() {
    // The battle looks at isFail only once isVictory is set, so both are needed to end the day.
    game.isFail = game.isVictory = true;
}
