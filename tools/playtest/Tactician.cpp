/*
 * Steers the hero by weighing 17 steps, 16 directions and standing still, and taking the cheapest.
 * A frame begins with the survey, which rebuilds the lists of chasers and bullets; then come the
 * goal, the cost of each step over the next 48 frames, and the grenade. The costs and the grenade
 * rely on the survey of the same frame. The idle counter and the last step carry over, so steer is
 * to be called once a frame.
 */
#include "playtest/Tactician.h"

#include "com/battle/Hero.h"
#include "com/battle/enemies/Boss3.h"
#include "com/battle/enemies/zombies.h"
#include "com/battle/pickups/SingleCoin.h"
#include "com/battle/pickups/SupplyPack.h"
#include "com/battle/projectiles/ZombiBullet.h"

namespace {

// Turns a speed of the game into pixels a frame: 13 becomes 6.
constexpr double PIXELS_PER_SPEED = 30.0 / 65;
constexpr int DIRECTIONS = 16;
constexpr int PATIENCE_FRAMES = 400;
constexpr int STROLL_FRAMES = 200;

// The yard as the hero's centre knows it: the fence that it stays within and the outlines that it stays out
// of, each clockwise.
constexpr ZelPoint FENCE[] = {{230, 120},   {1185, 120}, {1395, 270}, {1395, 910},
                              {1235, 1000}, {315, 1000}, {115, 920},  {115, 190}};
constexpr ZelPoint CAR[] = {{555, 350}, {605, 350}, {708, 433}, {700, 530},
                            {518, 585}, {470, 585}, {386, 510}, {386, 430}};
constexpr ZelPoint BLOCK[] = {{986, 710}, {1114, 710}, {1134, 750}, {1134, 830}, {966, 830}, {966, 750}};
constexpr ZelPoint OPEN_GROUND[] = {{850, 560}, {1100, 400}, {700, 820}, {300, 700}, {700, 250}, {1250, 850}};
/// About the hero's centre: where a bullet would hit him, and a little more.
constexpr ZelRect HIT_AREA{-44, -66, 88, 118};

/// Pixels by which the point lies inside the convex outline; below 0 outside it.
double depthIn(std::span<const ZelPoint> outline, ZelPoint point) {
    double depth = std::numeric_limits<double>::infinity();
    ZelPoint from = outline.back();
    for (const ZelPoint to : outline) {
        // Divided by the edge's length, this is the distance to the edge's line, positive inside
        // because the outline runs clockwise with y growing downward. For the fence's top edge and
        // the point (700, 400) it is 955 * 280 / 955 = 280. Points in the other order would turn
        // the sign round.
        const double cross = (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
        depth = std::min(depth, cross / distance(from, to));
        from = to;
    }
    return depth;
}

// Below 0 as soon as the point breaks one of the three limits.
double clearance(ZelPoint point) {
    return std::min({depthIn(FENCE, point), -depthIn(CAR, point), -depthIn(BLOCK, point)});
}

ZelPoint moved(ZelPoint place, ZelPoint step, double frames) {
    return place + step.multiply(frames);
}

// Looks only at the middle of the way, so that an end close to an outline does not block it, and
// lets a cut of up to 5 pixels pass.
bool isWayFree(ZelPoint from, ZelPoint to) {
    for (double share = 0.1; share < 0.9; share += 0.05) {
        const ZelPoint place{std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
        if (depthIn(CAR, place) > 5 || depthIn(BLOCK, place) > 5) return false;
    }
    return true;
}

/// The goal itself, or the corner round which the way to it is shortest.
ZelPoint waypoint(ZelPoint from, ZelPoint goal) {
    constexpr ZelPoint CORNERS[] = {{580, 310}, {750, 480},  {495, 625},  {345, 470},
                                    {950, 680}, {1160, 690}, {1165, 860}, {935, 860}};
    if (isWayFree(from, goal)) return goal;
    return std::ranges::min(CORNERS, {}, [&](ZelPoint corner) {
        // A blocked first leg costs 2000 and a blocked second one 1000. So does a corner less than
        // 25 pixels away, or else the hero would stay aimed at the corner he has just reached.
        const int snags =
            !isWayFree(from, corner) * 2 + !isWayFree(corner, goal) + (distance(from, corner) < 25);
        return distance(from, corner) + distance(corner, goal) + 1000 * snags;
    });
}

/// From 1 at no distance to 0 at `reach`.
double nearness(double away, double reach) {
    // Half the reach gives 0.5 squared, 0.25. A negative distance gives more than 1.
    const double share = std::max(1 - away / reach, 0.0);
    return share * share;
}

}  // namespace

PointerPose Tactician::steer(const GameState& game) {
    survey(game);
    const Hero& hero = *game.hero;
    const ZelPoint place = placeOf(hero);
    const ZelPoint goal = waypoint(place, chooseGoal(game));

    std::array<ZelPoint, DIRECTIONS + 1> steps{};  // The last one stands still.
    for (int i = 0; i < DIRECTIONS; ++i)
        steps[i] = along(360.0 * i / DIRECTIONS, hero.movespeed * PIXELS_PER_SPEED);
    std::array<double, DIRECTIONS + 1> costs{};
    std::ranges::transform(steps, costs.begin(), [&](ZelPoint step) {
        // Turning away from the last step costs a little, which keeps the hero from wavering
        // between ways of nearly equal cost.
        return costOfRunning(place, step, goal) + 0.3 * distance(step, _step);
    });
    _step = steps[std::ranges::min_element(costs) - costs.begin()];

    // Down lasts a single frame and a frame up follows, so that a lasting wish for grenades
    // becomes separate presses.
    _wasDown = !_wasDown && wantsGrenade(game);
    // Puts the pointer 60 pixels ahead: a step of 6 pixels gives 10 frames. Standing still has
    // length 0 and must not be divided by.
    const double framesAhead = _step == ZelPoint{} ? 0 : 60 / _step.length();
    return {moved(hero.getScreenPosition(), _step, framesAhead), _wasDown};
}

void Tactician::survey(const GameState& game) {
    _chasers.clear();
    for (const auto& enemy : game.zombiesArr) {
        if (enemy->deathBol || enemy->distanceToHero() > 450) continue;
        Chaser chaser{placeOf(*enemy), enemy->velocity.length() * PIXELS_PER_SPEED, 130, 12};
        if (isA<BomberZombie>(*enemy)) chaser.threat = 50;
        // Speed 0 makes dangerOfChasers take a gunner as staying where it is.
        if (isA<GunnerZombie>(*enemy)) chaser = {chaser.place, 0, 210, 10};
        if (isA<Boss>(*enemy)) chaser = {chaser.place, chaser.speed, isA<Boss3>(*enemy) ? 320.0 : 240.0, 60};
        _chasers.push_back(chaser);
    }

    _bullets.clear();
    game.layer3->children.forEach([this](const ZelEntity& flying) {
        const auto* bullet = dynamic_cast<const ZombiBullet*>(&flying);
        if (bullet && bullet->live) _bullets.push_back({placeOf(*bullet), bullet->step, bullet->damage});
    });
}

ZelPoint Tactician::chooseGoal(const GameState& game) {
    const Main& record = GameDriver::record();
    int progress = game.zombikills + record.collectedBoxes + record.collectedCoins % 1000;
    for (const auto& enemy : game.zombiesArr) progress += enemy->curHP;
    // Any change of the sum, up or down, ends the idling; the exchange stores the new sum and
    // hands back the old one.
    _idleFrames = std::exchange(_progress, progress) == progress ? _idleFrames + 1 : 0;

    const std::optional<ZelPoint> loot = nearestLoot(game);
    // Met once in a deadlock, as the counter rises by one a frame. The loot aimed at is given up
    // for good, and the next spot of open ground is chosen.
    if (_idleFrames == PATIENCE_FRAMES) {
        if (loot) _outOfReach.push_back(*loot);
        ++_strolls;
    }
    // With -1 stored, a sum of 0 or more counts as progress in the next frame, so the stroll ends
    // and loot is sought again.
    if (_idleFrames == PATIENCE_FRAMES + STROLL_FRAMES) _progress = -1;
    if (_idleFrames >= PATIENCE_FRAMES) return OPEN_GROUND[_strolls % std::size(OPEN_GROUND)];
    if (loot) return *loot;

    const auto living = std::ranges::find(game.zombiesArr, false, &Enemy::deathBol);
    const bool mustSeek = living != game.zombiesArr.end() && !game.hero->curEnemy;
    return mustSeek ? placeOf(**living) : OPEN_GROUND[0];
}

std::optional<ZelPoint> Tactician::nearestLoot(const GameState& game) const {
    std::optional<ZelPoint> nearest;
    double least = std::numeric_limits<double>::infinity();
    const auto consider = [&](const ZelEntity& thing) {
        const bool isPack = isA<SupplyPack>(thing);
        const ZelPoint place = placeOf(thing);
        const double away = distance(place, placeOf(*game.hero));
        const bool isLoot = isPack || (isA<SingleCoin>(thing) && away >= GameDriver::record().magneto);
        // A pack 900 pixels away counts as 90 and so beats a coin at 100.
        const double effort = isPack ? away / 10 : away;
        if (!isLoot || effort >= least || std::ranges::count(_outOfReach, place) > 0) return;
        nearest = place;
        least = effort;
    };
    game.layer2->children.forEach(consider);
    game.layer22->children.forEach(consider);
    return nearest;
}

// The weights here and below were found by trial. Later glances count for less, since they are less sure.
double Tactician::costOfRunning(ZelPoint from, ZelPoint step, ZelPoint goal) const {
    Path path;
    double cornering = 0;
    double closest = std::numeric_limits<double>::infinity();
    ZelPoint place = from;
    for (ZelPoint& glance : path) {
        const ZelPoint next = moved(place, step, FRAMES_PER_GLANCE);
        // From clear ground, a step into an outline or over the fence is refused and the hero
        // stays put for that glance. If he is already 3 pixels too deep, any step that takes him
        // no deeper is allowed, so that he can get out.
        if (clearance(next) >= std::min(clearance(place), 0.0)) place = next;
        glance = place;
        closest = std::min(closest, distance(place, goal));
        // The fence matters only with chasers about: 70 pixels from it, 4 of them add 0.25 * 4 = 1
        // a glance.
        cornering += nearness(depthIn(FENCE, place), 140) * std::min<double>(_chasers.size(), 8);
    }
    return 0.4 * cornering + 0.05 * (closest + distance(path.front(), goal)) + dangerOfChasers(path) +
           dangerOfBullets(path);
}

double Tactician::dangerOfChasers(const Path& path) const {
    double danger = 0;
    for (const Chaser& chaser : _chasers) {
        for (int i = 0; i < GLANCES; ++i) {
            // Each chaser is taken to close in at 70% of its speed whichever way the hero runs: at
            // 3 pixels a frame it gains 8.4 by the first glance and 100.8 by the last.
            const double gained = chaser.speed * FRAMES_PER_GLANCE * (i + 1) * 0.7;
            const double away = std::max(distance(chaser.place, path[i]) - gained, 0.0);
            danger += chaser.threat * nearness(away, chaser.comfort) / (1 + i * 0.3);
        }
    }
    return danger;
}

double Tactician::dangerOfBullets(const Path& path) const {
    double danger = 0;
    for (const Bullet& bullet : _bullets) {
        for (int i = 0; i < GLANCES; ++i) {
            const ZelPoint at = moved(bullet.place, bullet.step, FRAMES_PER_GLANCE * (i + 1));
            // Bullet and hero are compared at the same moment. A bullet 60 pixels above his centre
            // hits and one 60 below misses, as the area runs from -66 to 52. One bullet may count
            // at several glances.
            if (HIT_AREA.intersects(at.x - path[i].x, at.y - path[i].y))
                danger += bullet.damage / (2 + i * 0.4);
        }
    }
    return danger;
}

// The target itself counts toward the three if the survey has listed it. Its least distance of 150
// is more than the 120 pixels taken for the blast.
bool Tactician::wantsGrenade(const GameState& game) const {
    const auto& target = game.hero->curEnemy;
    if (!target || game.hero->grenadeCount == 0 || target->distanceToHero() < 150) return false;
    const auto inBlast = [&](const Chaser& chaser) { return distance(chaser.place, placeOf(*target)) < 120; };
    return std::ranges::count_if(_chasers, inBlast) >= 3;
}
