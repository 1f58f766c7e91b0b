/*
 * Carries a figure through life and death, one frame at a time. While it lives, update hands the
 * frame to live(); a hit that empties its health calls die(), which by default halts it and starts
 * the death animation. When that has ended, the corpse fades until leave() and destroy() take it
 * away.
 */
#include "com/battle/Fighter.h"

#include "zelkor/plugins/box2d/shapes/ZelBox2DBoxShape.h"

namespace {

constexpr platform::Argb HIT_TINT = 0xFFFF6666;
constexpr int FLASH_FRAMES = 4;
constexpr double FACING_SLACK = 5;

}  // namespace

void Fighter::createBody(ZelPoint size, ZelPoint place, const ZelBox2DFlag& category) {
    const auto box = std::make_shared<ZelBox2DBoxShape>(size.x, size.y);
    box->setDensity(1);
    box->setRestitution(0.1);
    box->setFriction(0.5);
    applyShapes(box);
    reset(place.x, place.y);
    setKind(DYNAMIC);
    setCollisionFlag(category);
    setCanRotate(false);
    create(&game.physicWorld);
}

void Fighter::hit(int damage) {
    if (deathBol) return;
    takeDamage(damage);
    figure().setTint(HIT_TINT);
    _flashLeft = FLASH_FRAMES;
    if (curHP <= 0) die();
}

void Fighter::update() {
    if (!exists) return;
    // Comes before the test for death, so the red of the killing hit goes too.
    if (_flashLeft > 0 && --_flashLeft == 0) figure().setTint(NO_TINT);
    if (!deathBol) {
        live();
    } else if (isLying()) {
        updateCorpse();
    }
    ZelBox2DBody::update();
}

void Fighter::updateCorpse() {
    if (!_corpse.step(*this)) return;
    // The parts get the body's alpha, so that the figure fades as one.
    callAll<ZelActor>([this](ZelActor& part) { part.setAlpha(alpha()); });
    if (alpha() > 0) return;
    leave();
    destroy();
}

void Fighter::moveToward(ZelPoint place, double speed) {
    const ZelPoint wanted = along(heading(placeOf(*this), place), speed);
    applyVelocity(wanted.x, wanted.y);
}

void Fighter::faceToward(double worldX) {
    // For a figure at x 100, any point from 95 to 105 changes nothing.
    if (x > worldX + FACING_SLACK) face(FACING_LEFT);
    if (x < worldX - FACING_SLACK) face(FACING_RIGHT);
}

void Fighter::fall() {
    curHP = 0;
    deathBol = true;
    halt();
    playDeath();
}

void Fighter::playDeath() {
    playToEnd(*this, "death");
}

void Fighter::playToEnd(ZelActor& actor, std::string_view animation) {
    actor.switchAnimation(animation);
    playOnce(actor);
}
