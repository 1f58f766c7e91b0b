/*
 * Fires the chosen gun as its row in GUNS tells: the action decides what leaves the muzzle and
 * whether a second gun joins in. In a frame with a target, shootAt aims the guns, fires those that
 * are ready and moves the supporting arm. reload has to follow, since it runs the cooldowns, ends
 * the recoil and cocks the second pistol for the next shootAt. The facing must be set before
 * shootAt, because both the aim and the overlap of twins depend on it.
 */
#include "com/battle/HeroWeapons.h"

#include "com/battle/projectiles/AddGilza.h"
#include "com/battle/projectiles/Bullet1.h"
#include "com/battle/projectiles/RocketBullet.h"
#include "com/progress/Hats.h"
#include "lib/sounds.h"

/// How a gun looks and fires; its power, cooldown and range are in the record.
struct GunTraits {
    enum Action {
        SINGLE,
        BUCKSHOT,       ///< A fan of three.
        ROCKETS,        ///< One, or a fan of three under the right hat.
        TWINS_IN_TURN,  ///< The second fires when the first has recoiled.
        TWINS_TOGETHER,
    };

    Action action;
    const char* sound;
    const char* clip;
    const char* deathClip;
    const char* otherClip;  ///< The second twin's, or the supporting arm's.
    ZelPoint otherPlace;

    bool isTwins() const { return action == TWINS_IN_TURN || action == TWINS_TOGETHER; }
};

namespace {

using enum GunTraits::Action;

// clang-format off
constexpr Numbered<GunTraits, GUN_COUNT> GUNS{{{
    {TWINS_IN_TURN,  "pistol",  "Gun21_mc", "Gun21Death_mc", "Gun211_mc", {-9, 22}},
    {BUCKSHOT,       "shotgun", "Gun3_mc",  "Gun3Death_mc",  "Gun_mc",    { 1, 27}},
    {SINGLE,         "smg",     "Gun2_mc",  "Gun2Death_mc",  "Gun_mc",    { 1, 27}},
    {TWINS_TOGETHER, "smg",     "Gun41_mc", "Gun41Death_mc", "Gun41_mc",  {-9, 22}},
    {SINGLE,         "minigun", "Gun5_mc",  "Gun5Death_mc",  "Gun_mc",    { 1, 27}},
    {ROCKETS,        "missle",  "Gun6_mc",  "Gun6Death_mc",  "Gun62_mc",  { 1, 15}},
}}};
// clang-format on

constexpr ZelPoint SINGLE_GUN_PLACE{0, 20};
constexpr ZelPoint FIRST_TWIN_PLACE{12, 20};
constexpr int CASING_SCATTER = 10;  // pixels

constexpr int ARM_LEVEL = 20;
constexpr int ARM_UP = 40;

/// The arm's frame for the direction from the target to the shoulder: 0 points down and 40 up, on either
/// side. Exactly along an axis there is none.
std::optional<int> armFrameFor(double degrees) {
    // A quarter turn is 20 frames of the arm, so 45 degrees are 10.
    const auto frames = [](double turn) { return ARM_LEVEL * turn / 90; };
    // The four quarters mirror each other: 45 and 135 degrees both give frame 30, halfway up,
    // while -45 and -135 both give frame 10, halfway down.
    if (ZelMath::range(degrees, 0, 90)) return toInt(frames(degrees) + ARM_LEVEL);
    if (ZelMath::range(degrees, 90, 180)) return ARM_UP - toInt(frames(degrees - 90));
    if (ZelMath::range(degrees, -180, -90)) return toInt(frames(-degrees - 90));
    if (ZelMath::range(degrees, -90, 0)) return ARM_LEVEL - toInt(frames(-degrees));
    return std::nullopt;
}

}  // namespace

HeroWeapons::HeroWeapons(ZelEntity& hero)
    : _hero(hero),
      _traits(GUNS[main.curGun]),
      _mainCooldown(main.gunspeed[main.curGun] + wornHat(main).cooldown[main.curGun]),
      _secondCooldown(_mainCooldown) {
    const ZelPoint place = _traits.isTwins() ? FIRST_TWIN_PLACE : SINGLE_GUN_PLACE;
    _mainGun = _guns.emplace_back(hero.spawn<Firearm>(place, _traits.clip, _traits.deathClip));
    if (_traits.isTwins()) {
        _secondGun =
            _guns.emplace_back(hero.spawn<Firearm>(_traits.otherPlace, _traits.otherClip, _traits.deathClip));
    } else {
        _arm = hero.spawn<ZelActor>(_traits.otherClip, _traits.otherPlace.x, _traits.otherPlace.y);
    }
}

void HeroWeapons::face(Facing facing) {
    for (const auto& gun : _guns) gun->scaleX = facing;
    if (_arm) _arm->scaleX = facing;
}

void HeroWeapons::holdLevel() {
    for (const auto& gun : _guns) gun->angle = 0;
    if (_arm) moveArmToward(ARM_LEVEL);
}

void HeroWeapons::shootAt(ZelPoint target) {
    if (_secondGun) overlapTwins();
    for (const auto& gun : _guns) gun->aimAt(target);
    if (_mainCooldown.use()) fireMainGun();
    // Reading the flag also clears it, so each cocking gives one shot. It was set by reload in an
    // earlier frame, when the first pistol had recoiled.
    if (std::exchange(_isSecondCocked, false)) {
        sounds::PlaySnd(_traits.sound);
        fireSecondGun({0, 0}, _mainGun->muzzle() + ZelPoint{-25, -20});
    }

    if (!_arm) return;
    // When the target lies exactly along an axis there is no frame for it, and the arm keeps its
    // last goal.
    _goFrame = armFrameFor(heading(target, placeOf(_hero) + placeOf(*_arm))).value_or(_goFrame);
    moveArmToward(_goFrame);
}

void HeroWeapons::overlapTwins() {
    const bool isMainOnTop = _hero.children.indexOf(*_mainGun) > _hero.children.indexOf(*_secondGun);
    // Facing left, the main gun belongs on top; facing right, the second one does. They are
    // swapped only when the present order differs from that, so calling this in every frame does
    // not make them flicker.
    if (isMainOnTop != (facingOf(*_mainGun) == FACING_LEFT)) _hero.swap(*_mainGun, *_secondGun);
}

void HeroWeapons::fireMainGun() {
    sounds::PlaySnd(_traits.sound);
    const double aim = _mainGun->shotAngle();
    fireProjectile(aim);
    // The side shots leave the same muzzle in the same frame, one fan angle to either side of the
    // aim, and share the one sound and the one casing.
    if (_traits.action == BUCKSHOT || (_traits.action == ROCKETS && wornHat(main).tripleRockets)) {
        fireProjectile(aim - Shot::FAN_ANGLE);
        fireProjectile(aim + Shot::FAN_ANGLE);
    }
    // Here the second gun fires under the main gun's sound, whereas a pistol that fires in its
    // turn plays its own in shootAt.
    if (_traits.action == TWINS_TOGETHER)
        fireSecondGun({-10, -10}, _secondGun->muzzle() + ZelPoint{-10, -20});
    ejectCasing(_mainGun->muzzle() + ZelPoint{0, -20});
    _mainGun->recoil();
}

void HeroWeapons::fireSecondGun(ZelPoint muzzleShift, ZelPoint casingPlace) {
    game.layer3->spawn<Bullet1>(_secondGun->muzzle() + muzzleShift, _secondGun->shotAngle());
    ejectCasing(casingPlace);
    _secondGun->recoil();
}

void HeroWeapons::fireProjectile(double angle) {
    if (_traits.action == ROCKETS) {
        game.layer3->spawn<RocketBullet>(_mainGun->muzzle(), angle);
    } else {
        game.layer3->spawn<Bullet1>(_mainGun->muzzle(), angle);
    }
}

void HeroWeapons::ejectCasing(ZelPoint place) {
    place.x += roll(CASING_SCATTER);
    place.y += roll(CASING_SCATTER);
    game.layer3->spawn<AddGilza>(place);
}

void HeroWeapons::moveArmToward(int frame) {
    // Moves one frame at a call, so that the arm swings instead of jumping: from level at 20 to a
    // goal of 30 it takes ten calls.
    if (_arm->currentFrame > frame) _arm->prevFrame();
    if (_arm->currentFrame < frame) _arm->nextFrame();
}

void HeroWeapons::reload() {
    _mainCooldown.tick();
    _secondCooldown.tick();
    // settle has to stand first: it brings the main gun to rest whatever the action is, and behind
    // a failed test it would be skipped. The second cooldown is used only in the frame in which
    // the recoil ends.
    if (_mainGun->settle() && _traits.action == TWINS_IN_TURN && _secondCooldown.use())
        _isSecondCocked = true;
    if (_secondGun) _secondGun->settle();
}

void HeroWeapons::forgetTarget() {
    // A pistol left cocked for the old target would otherwise fire at the next one straight away,
    // without waiting for the main gun's recoil.
    _isSecondCocked = false;
    _secondCooldown.finish();
}

void HeroWeapons::putAway() {
    for (const auto& gun : _guns) {
        // reload does not run during a throw, so nothing would settle a gun caught in its recoil;
        // it is cut short here.
        gun->rest();
        gun->visible = false;
    }
    if (_arm) _arm->visible = false;
}

void HeroWeapons::takeOut() {
    for (const auto& gun : _guns) gun->visible = true;
    if (_arm) _arm->visible = true;
}

void HeroWeapons::drop() {
    for (const auto& gun : _guns) gun->drop();
    // The guns fall with a death animation of their own; the arm has none and is taken away at
    // once.
    if (_arm) _hero.remove(*_arm);
}
