/*
 * Holds what zombies and bosses share: how they enter, chase, stop and die. While the hero lives,
 * `live` hands each frame to the subclass's `act`, which moves the enemy with the chase helpers
 * here. Animations go through `figure`, since the actor that is seen may be a child of the enemy.
 * A killed enemy goes through `die`, which wraps the rewards around `perish`; a subclass may also
 * call `perish` alone.
 */
#include "com/battle/enemies/Enemy.h"

#include "com/battle/Hero.h"
#include "com/battle/Yard.h"
#include "com/battle/enemies/AddBlood.h"
#include "com/battle/pickups/SingleCoin.h"
#include "platform/Platform.h"

namespace {

/// How far outside the view an enemy enters.
constexpr double ENTRY_MARGIN = 50;
/// No enemy enters right of this point or below it.
constexpr ZelPoint FAR_ENTRY_LIMIT{1300, 900};
constexpr double RUSH_DISTANCE = 250;
constexpr double FIRE_RANGE = 300;
constexpr ZelPoint FEET{0, 30};

}  // namespace

// Only a reference to the traits is kept, so they must outlive the enemy.
Enemy::Enemy(const EnemyTraits& traits, Edge edge) : Fighter(traits.health), _traits(traits) {
    dress(*this, traits.clips);
    createBody(traits.size, entryPoint(edge), game.zombiFlag);
}

void Enemy::dress(ZelActor& actor, std::span<const NamedClip> clips) {
    for (const auto& [name, cacheKey] : clips) {
        // Unfilled places of the clip array have a null name and are skipped. Only the first clip
        // finds the actor without an animation, so that is the one it switches to.
        if (name) actor.addAnimationFromCache(cacheKey, name, /*switchTo=*/!actor.animation());
    }
    actor.play();
}

ZelPoint Enemy::entryPoint(Edge edge) const {
    const ZelPoint heroOnScreen = game.hero->getScreenPosition();
    // The hero's place in the world less his place on the screen gives the view's corner: at x 700
    // in the world and 360 on the screen, the view starts at 340.
    const ZelRect view{game.hero->x - heroOnScreen.x, game.hero->y - heroOnScreen.y, SCREEN_WIDTH,
                       SCREEN_HEIGHT};
    const double left = view.left() - ENTRY_MARGIN, right = view.right() + ENTRY_MARGIN;
    const double above = view.top() - ENTRY_MARGIN, below = view.bottom() + ENTRY_MARGIN;

    // One random share serves both axes, because the chosen edge overwrites one of them.
    const double share = platform::random();
    ZelPoint place{view.x + share * view.width, view.y + share * view.height};
    switch (edge) {
        case Edge::TOP:
            place.y = above;
            break;
        case Edge::RIGHT:
            place.x = right;
            break;
        case Edge::BOTTOM:
            place.y = below;
            break;
        case Edge::LEFT:
            place.x = left;
            break;
    }

    // Too near a wall, it comes from the opposite side instead.
    if (place.x < _traits.entryLimit.x) place.x = right;
    // Tested after the near limit, so a place just moved to the right is checked as well and goes
    // back to the left if it lies past 1300.
    if (place.x > FAR_ENTRY_LIMIT.x) place.x = left;
    if (place.y < _traits.entryLimit.y) place.y = below;
    if (place.y > FAR_ENTRY_LIMIT.y) place.y = above;
    return place;
}

double Enemy::distanceToHero() const {
    return distance(placeOf(*this), placeOf(*game.hero));
}

// Once the hero is dead, the clip under way may finish before the enemy stands down, so no
// movement is cut off in the middle.
void Enemy::live() {
    if (!game.hero->deathBol) {
        act();
    } else if (figure().isOnLastFrame()) {
        standDown();
    }
}

void Enemy::standDown() {
    figure().switchAnimation(_traits.idleClip);
    figure().stop();
    halt();
}

bool Enemy::isHeroInFireRange() const {
    return distanceToHero() < FIRE_RANGE;
}

void Enemy::chaseHero(const Gait& gait) {
    faceToward(game.hero->x);
    moveToward(placeOf(*game.hero), gait.speed);
    figure().switchAnimation(gait.clip);
}

void Enemy::chaseHero(const Gait& far, const Gait& near) {
    chaseHero(distanceToHero() < RUSH_DISTANCE ? near : far);
}

void Enemy::keepRange(double range, const Gait& gait, const char* waitingClip) {
    // Waiting is a chase at speed 0, so the enemy still turns with the hero. With a range of 200
    // it walks at 201 pixels and waits at 200.
    chaseHero(distanceToHero() > range ? gait : Gait{0, waitingClip});
}

void Enemy::die() {
    cryOut();
    game.curXP += _traits.experience;
    dropCoins();
    perish();
    // The stain belongs to the ground, 30 pixels below the enemy's centre; 1 is added because the
    // pictures count from 1.
    game.yard->back->spawn<AddBlood>(placeOf(*this) + FEET, 1 + roll(AddBlood::PICTURES));
    recordKill();
}

void Enemy::scatterCoins(std::span<const CoinDrop> drops) {
    for (const CoinDrop& drop : drops)
        game.layer3->spawn<SingleCoin>(placeOf(*this) + drop.offset, drop.coinKind);
}

void Enemy::perish() {
    // The living walk over the dead.
    setCollidesWithFlags(game.carFlag);
    fall();
    // Counted here and not in `die`, so that an enemy that blows itself up counts as well.
    ++game.zombikills;
}

void Enemy::leave() {
    // Gives up only the battle list's pointer; the HUD may still hold a boss.
    std::erase(game.zombiesArr, share(*this));
}
