/*
 * Steps through the phases of a coin, at most one change a frame. Each phase checks only its own
 * condition, and collect() leaves the flying phase, so a coin is paid out once and destroyed in
 * the next update.
 */
#include "com/battle/pickups/SingleCoin.h"

#include "com/battle/Hero.h"
#include "com/battle/Hud.h"
#include "com/shell/QuestManager.h"
#include "lib/sounds.h"

namespace {

constexpr int BOUNCES = 4;
constexpr double ACCELERATION = 1.1;
constexpr double TOP_SPEED = 10;
constexpr double REACH = 5;

}  // namespace

SingleCoin::SingleCoin(ZelPoint place, int coinKind) : _type(coinKind > BOUNCES ? 2 : 1) {
    const std::string coin = "Coin" + std::to_string(_type);
    // Kind 7 is a big coin with bounce 7 - 4 = 3, so its clip is "Coin2Anim3_mc".
    const int bounce = coinKind > BOUNCES ? coinKind - BOUNCES : coinKind;
    addAnimationFromCache(coin + "_mc", "static");
    addAnimationFromCache(coin + "Anim" + std::to_string(bounce) + "_mc", "anim");
    reset(place.x, place.y);
    play();
}

void SingleCoin::update() {
    switch (_phase) {
        case Phase::BOUNCING:
            if (isOnLastFrame()) land();
            break;
        case Phase::LYING:
            if (distanceToHero() < main.magneto) _phase = Phase::FLYING;
            break;
        case Phase::FLYING:
            fly();
            break;
        case Phase::COLLECTED:
            return destroy();
    }
    ZelActor::update();
}

void SingleCoin::land() {
    _phase = Phase::LYING;
    switchAnimation("static");
    game.layer22->add(share(*this));
}

void SingleCoin::fly() {
    const ZelPoint place = placeOf(*this);
    // The heading is taken anew each frame, so the coin follows a moving hero. Its steps grow from
    // 1 to 1.1, 1.21 and on up to 10. A step of 10 from 6 pixels away ends 4 pixels past him,
    // still within REACH; a higher top speed could carry it over him.
    moveTo(*this, place + along(heading(place, placeOf(*game.hero)), _deltaSpeed));
    _deltaSpeed = std::min(_deltaSpeed * ACCELERATION, TOP_SPEED);
    if (distanceToHero() < REACH) collect();
}

void SingleCoin::collect() {
    _phase = Phase::COLLECTED;
    sounds::PlaySnd("coin");
    main.coins += main.coinInc * _type;
    main.collectedCoins += main.coinInc * _type;
    QuestManager::raise(quests::COINS);
    game.hud->updateCoins();
}

double SingleCoin::distanceToHero() const {
    return distance(placeOf(*this), placeOf(*game.hero));
}
