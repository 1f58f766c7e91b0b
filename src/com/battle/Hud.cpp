/*
 * Draws the battle's bars and counters and moves them toward the real numbers. The constructor
 * spawns the parts in the GUI layer; from then on the update methods read `game`, `main`, the hero
 * or the bosses and pass the values on. Health and armour bars keep their own shown value and ease
 * toward the target, while the counters are simply rewritten. Health and armour occupy the same
 * place on the screen, and `updateAR` decides which of them is seen.
 */
#include "com/battle/Hud.h"

#include "com/battle/Hero.h"
#include "com/battle/enemies/Enemy.h"
#include "com/shell/GameLabel.h"

namespace {

/// What a bar of that size moves in a frame.
int stepFor(int maximum) {
    // One per cent, cut toward zero, but at least 1 so that a bar with a small maximum still
    // moves: 350 gives 3, and 50 gives 1.
    return std::max(toInt(maximum * 0.01), 1);
}

std::string fraction(int value, int maximum) {
    return std::to_string(value) + " / " + std::to_string(maximum);
}

}  // namespace

template <class T, class... Args>
std::shared_ptr<T> Hud::add(Args&&... args) {
    auto member = game.guiLayer->spawn<T>(std::forward<Args>(args)...);
    member->setScrolled(false);
    return member;
}

Hud::Hud() {
    add<ZelActor>("Effects_mc", SCREEN_CENTER.x, SCREEN_CENTER.y);
    _health = addGauge("Healthbar_mc", 411.5, game.hero->maxHP);
    _xpbar = add<PercentBar>("Xpbar_mc", 104, 452);
    _armour = addGauge("ArmorBar_mc", 412, game.maxAR);
    add<ZelActor>("Grenadebar_mc", 572, 414);
    _grenadeLabel = add<GameLabel>(30, 663, 429);
    add<ZelActor>("GoldBar_mc", 580, 9);
    _coinLabel = add<GameLabel>(23, 667, 16);
    _coinLabel->maxWidth = 84;
    _zombiProgress = add<ZelActor>("ZombiProgress_mc", 360, 31);
    homebtn = add<GameButton>("Homebtn_mc", 45, 35);

    updateGrenade();
    updateCoins();
}

Hud::Gauge Hud::addGauge(std::string_view cacheKey, double labelTop, int maximum) {
    // Both gauges put their bar at this same point, so only one may be visible at a time.
    Gauge gauge{add<PercentBar>(cacheKey, 106, 421), add<GameLabel>(14, 130, labelTop, std::nullopt)};
    gauge.label->show(fraction(0, maximum));
    return gauge;
}

void Hud::Gauge::ease(int value, int maximum) const {
    bar->ease(value, maximum, stepFor(maximum));
    // Written after the bar has moved, and from its shown value: when health drops from 500 to 450
    // of 500, the first frame reads "495 / 500".
    label->show(fraction(bar->shown(), maximum));
}

void Hud::Gauge::setVisible(bool visible) const {
    bar->visible = label->visible = visible;
}

void Hud::updateHP() {
    _health.ease(game.hero->curHP, game.hero->maxHP);
}

void Hud::updateXP() {
    // The shown experience only climbs here; going back to empty takes `restartXP`.
    if (_temXP < game.curXP) _temXP += stepFor(game.maxXP);
    _xpbar->show(_temXP, game.maxXP);
}

void Hud::updateAR() {
    _armour.ease(game.curAR, game.maxAR);
    // The swap follows the real armour, not the shown one, so health appears as soon as armour is
    // gone, even if the armour bar was still easing down.
    _armour.setVisible(game.curAR > 0);
    _health.setVisible(game.curAR <= 0);
}

void Hud::updateKills() {
    // One animation frame a call at most, so several kills at once fill the bar gradually.
    // `zombiLeft` serves as the whole: 5 kills of 20 let it run up to frame 25.
    if (_zombiProgress->currentFrame < percentOf(game.zombikills, game.zombiLeft))
        _zombiProgress->nextFrame();
}

void Hud::updateBossHP() {
    if (!_bossBar) return;
    int health = 0, maximum = 0;
    for (const auto& boss : _bosses) {
        health += boss->curHP;
        maximum += boss->maxHP;
    }
    // With two bosses of 8000 each, one at 3000 and the other unhurt, this eases toward 11000 of
    // 16000. The default step is so large that the bar jumps there at once.
    _bossBar->ease(health, maximum, _bossStep);
}

void Hud::updateGrenade() {
    _grenadeLabel->show(game.hero->grenadeCount);
}

void Hud::updateCoins() {
    _coinLabel->show(main.coins);
}

void Hud::showBossBar(std::string_view cacheKey, std::vector<std::shared_ptr<const Enemy>> bosses, int step) {
    _zombiProgress->visible = false;
    _bossBar = add<PercentBar>(cacheKey, 353, 41);
    // The HUD shares ownership of the bosses, so one that has left the battle still adds his
    // maximum to the sum and the bar keeps its scale.
    _bosses = std::move(bosses);
    _bossStep = step;
}
