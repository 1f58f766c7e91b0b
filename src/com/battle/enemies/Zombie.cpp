/*
 * A counter drives the health bar: takeDamage() fills it, and act() runs it down, fading the bar
 * in while it is above zero and out afterwards. The kind's own hunt() comes at the end of each
 * act(). The traits are held by reference and must outlive the zombie.
 */
#include "com/battle/enemies/Zombie.h"

#include "com/shell/QuestManager.h"
#include "lib/sounds.h"

namespace {

constexpr int HEALTHBAR_FRAMES = 250;
constexpr const char* DEATH_CRIES[] = {"zdeath3", "zdeath1", "zdeath2"};

}  // namespace

Zombie::Zombie(const ZombieTraits& traits, Edge edge)
    : Enemy(traits.enemy, edge),
      _traits(traits),
      _healthbar(spawn<PercentBar>("ZombiHp_mc", traits.healthbarPlace.x, traits.healthbarPlace.y)) {
    _healthbar->show(curHP, maxHP);
    _healthbar->setAlpha(0);
}

void Zombie::act() {
    fadeBy(*_healthbar, _healthbarFramesLeft > 0 ? FADE_STEP : -FADE_STEP);
    if (_healthbarFramesLeft > 0) --_healthbarFramesLeft;
    hunt();
}

void Zombie::takeDamage(int damage) {
    Enemy::takeDamage(damage);
    _healthbar->show(curHP, maxHP);
    // Set, not added, so a new hit restarts the 250 frames.
    _healthbarFramesLeft = HEALTHBAR_FRAMES;
}

void Zombie::cryOut() {
    sounds::PlaySnd(DEATH_CRIES[roll(std::size(DEATH_CRIES))]);
}

void Zombie::dropCoins() {
    // Coin kinds pair with the places below by position; only the second coin's x differs between
    // zombies.
    const auto [first, second, third, fourth] = _traits.coinKinds;
    const CoinDrop drops[] = {
        {{-90, 0}, first}, {{_traits.secondCoinX, 20}, second}, {{-40, -20}, third}, {{-20, 10}, fourth}};
    scatterCoins(drops);
}

void Zombie::playDeath() {
    _healthbar->visible = false;
    const auto [usual, other] = _traits.deathClips;
    // A kind with one clip leaves the other null, and the test stops before the roll.
    playToEnd(*this, other && roll(2) == 0 ? other : usual);
}

void Zombie::recordKill() {
    ++main.zombiekills;
    for (const int quest : {quests::KILLER_10, quests::KILLER_50, quests::KILLER_100})
        QuestManager::raise(quest);
}
