/*
 * Checks how enemies walk, strike, shoot, pay and die, measured in exact frames and pixels against
 * a running battle. The tests start a day with a hero who holds his fire, bring enemies in at an
 * offset from him and mostly hold them there with runPinned, so that distance and time are what
 * varies. The outcome is read from the state that the battle shares: the hero's health, the day's
 * counters, the lasting record, the sounds played and the clips on show. Table tests start a new
 * battle for each row, because damage and kills would otherwise add up from row to row.
 */
#include "battle/BattleTest.h"
#include "com/battle/Yard.h"
#include "com/battle/enemies/AddBlood.h"
#include "com/battle/enemies/Boss1.h"
#include "com/battle/enemies/Boss21.h"
#include "com/battle/enemies/Boss22.h"
#include "com/battle/enemies/Boss3.h"
#include "com/battle/enemies/zombies.h"
#include "com/battle/projectiles/BossBullet.h"
#include "com/battle/projectiles/Bullet1.h"
#include "com/battle/projectiles/RocketBullet.h"

namespace {

class EnemyTest : public BattleTest {
protected:
    struct Kind {
        EnemyMaker make;
        int health, experience;
        int coinWorth;               ///< In small coins.
        double farSpeed, nearSpeed;  ///< At 260 and at 240 pixels.
    };
    // The two speeds lie on either side of a distance between 240 and 260 pixels at which some
    // kinds change pace: Zombie1 goes from 1 to 4 and Boss21 from 2 to 5, while Zombie4 keeps to
    // 4.
    static constexpr Kind KINDS[] = {
        {bringIn<Zombie1>, 80, 15, 4, 1, 4},    {bringIn<Zombie2>, 140, 20, 4, 2, 2},
        {bringIn<Zombie3>, 170, 20, 4, 2, 2},   {bringIn<Zombie4>, 500, 30, 6, 4, 4},
        {bringIn<Zombie5>, 400, 70, 5, 3, 3},   {bringIn<Zombie6>, 900, 70, 6, 5, 5},
        {bringIn<Zombie7>, 1000, 600, 8, 2, 2}, {bringIn<Zombie8>, 650, 120, 6, 2, 5},
        {bringIn<Boss1>, 3500, 350, 24, 2, 2},  {bringIn<Boss21>, 8000, 350, 16, 2, 5},
        {bringIn<Boss22>, 8000, 350, 16, 2, 2}, {bringIn<Boss3>, 60000, 350, 24, 4, 4},
    };

    // Armour absorbs hits before health does, so this is the whole damage only while the hero
    // wears none.
    static int damageTaken() { return hero().maxHP - hero().curHP; }
};

TEST_F(EnemyTest, EachKindHasItsPaceHealthAndReward) {
    // The high maxexp keeps a kill from raising the hero's level, which would set curXP back to 0;
    // Zombie7 alone gives 600. The wide magnet brings in the coins wherever they fall.
    save.maxexp = save.magneto = 10'000;
    for (const Kind& kind : KINDS) {
        startAsDummy();
        const auto enemy = kind.make({});
        SCOPED_TRACE(enemy->toString());
        runPinned(*enemy, {260, 0});
        // The enemy stands to the right of the hero, so walking towards him means a negative x.
        EXPECT_NEAR(enemy->velocity.x, -kind.farSpeed, 0.001);
        runPinned(*enemy, {240, 0});
        EXPECT_NEAR(enemy->velocity.x, -kind.nearSpeed, 0.001);
        EXPECT_EQ(facingOf(enemy->figure()), FACING_LEFT);

        // One short of its health must leave it alive: Zombie1 survives 79 and dies of the one
        // point after that.
        enemy->hit(kind.health - 1);
        EXPECT_FALSE(enemy->deathBol);
        enemy->hit(1);
        EXPECT_TRUE(enemy->deathBol) << "its damage has reached its health";
        // A hit on a corpse must not count again, so the counters below still show one kill and
        // one reward.
        enemy->hit(1);
        EXPECT_EQ(std::tie(game().zombikills, game().curXP), std::tuple(1, kind.experience));
        // The day's zombikills counts all kinds, but the lasting record takes in just those that
        // derive from Zombie.
        EXPECT_EQ(record().zombiekills, dynamic_cast<Zombie*>(enemy.get()) ? 1 : 0);
        EXPECT_EQ(countIn<AddBlood>(game().yard->back), 1);

        // Waiting until the body has left the array gives the coins time to reach the hero.
        // Zombie4 then has to have paid 6 times coinInc.
        runUntil([] { return game().zombiesArr.empty(); });
        EXPECT_EQ(record().coins, kind.coinWorth * save.coinInc);
    }
}

// The frame in each row is counted from the first one in reach, so the same blow must do nothing
// one frame earlier.
TEST_F(EnemyTest, EachBlowLandsInItsFrameAndTheHeaviestShakeTheView) {
    const struct {
        EnemyMaker make;
        int frame, damage;
        const char* sound;
        bool shakesView;
    } blows[] = {
        {bringIn<Zombie1>, 37, 15, "zhit", false},   {bringIn<Zombie4>, 34, 80, "zhit", false},
        {bringIn<Zombie6>, 1, 150, "boom", true},    {bringIn<Zombie7>, 102, 100, "zhit", false},
        {bringIn<Zombie8>, 37, 80, "zhit", false},   {bringIn<Boss1>, 82, 80, "bosshit", true},
        {bringIn<Boss21>, 32, 80, "bosshit", false}, {bringIn<Boss3>, 572, 300, "bosshit", true},
    };
    for (const auto& blow : blows) {
        startAsDummy();
        const auto enemy = blow.make({});
        SCOPED_TRACE(enemy->toString());
        // For Zombie6 this is a run of 0 frames, as it goes off in the very first one.
        runPinned(*enemy, {45, 0}, blow.frame - 1);
        EXPECT_EQ(damageTaken(), 0);
        // The hero stands still, so only a jolt moves the view.
        const ZelPoint view = ZelG::camera->scroll;
        runPinned(*enemy, {45, 0});
        EXPECT_EQ(damageTaken(), blow.damage);
        // Nothing took the sounds of the waiting frames, so this also shows that they were silent.
        EXPECT_THAT(takeSounds(), ElementsAre(blow.sound));
        EXPECT_EQ(ZelG::camera->scroll != view, blow.shakesView);
    }
}

TEST_F(EnemyTest, SteppingOutOfReachBreaksABlowOffUnlessItIsLanding) {
    // Zombie1's blow lands in frame 37. After 35 frames within reach a step back to 55 pixels
    // cancels it, but after 36 it still lands in the next frame, although the hero has already
    // left.
    for (const auto& [framesInReach, damage] : {std::pair{35, 0}, {36, 15}}) {
        startAsDummy();
        const auto zombie = bringIn<Zombie1>({});
        runPinned(*zombie, {45, 0}, framesInReach);
        runPinned(*zombie, {55, 0}, 60);
        EXPECT_EQ(damageTaken(), damage);
    }
}

TEST_F(EnemyTest, Boss21IsReArmedBeyondReachAndThenStrikesFromTheFirstFrameOfItsBlow) {
    // The hero stands in reach for ten frames, one frame at that distance, and in reach again.
    for (const auto& [distance, landingFrame] : {std::pair{51.0, 10 + 1 + 32}, {50.0, 32}}) {
        SCOPED_TRACE(distance);
        startAsDummy();
        const auto boss = bringIn<Boss21>({});
        const ZelActor& figure = boss->figure();
        runPinned(*boss, {45, 0});
        // Kept to tell a blow that began again from one that went on: the figure is back on this
        // frame only if the boss was re-armed.
        const double blowStart = figure.currentFrame;
        runPinned(*boss, {45, 0}, 9);
        runPinned(*boss, {distance, 0});
        EXPECT_EQ(figure.animation()->name, "Boss21Attack_mc") << "it stands in that frame";

        runPinned(*boss, {45, 0});
        // At 51 pixels the blow starts over and its first frame equals blowStart; at 50, still in
        // reach, it has simply run on.
        EXPECT_EQ(figure.currentFrame == blowStart, landingFrame != 32);
        // Twelve frames have run by now: 1 + 9 in reach, 1 at the tested distance and 1 back in
        // reach. The loop goes on counting until the damage shows, and its limit of 100 ends it if
        // no blow ever lands.
        int frame = 12;
        for (; damageTaken() == 0 && frame < 100; ++frame) runPinned(*boss, {45, 0});
        EXPECT_EQ(frame, landingFrame);
        EXPECT_EQ(damageTaken(), 80);
        EXPECT_THAT(takeSounds(), ElementsAre("bosshit"));
    }
}

// A frame is listed once for each shot fired in it, so a volley of three appears as the same
// number three times. The volley also restarts the rhythm: Boss1 fires every 61 frames up to 245,
// then three times in 302, and next in 302 + 61 = 363 rather than in 306.
TEST_F(EnemyTest, EachGunnerKeepsItsDistanceAndItsRhythm) {
    const struct {
        EnemyMaker make;
        double range;
        int damage;
        std::vector<int> shotFrames;
    } gunners[] = {
        {bringIn<Zombie2>, 200, 35, {1, 152, 303}},
        {bringIn<Zombie3>, 200, 35, {1, 152, 303}},
        {bringIn<Zombie5>, 150, 80, {1, 92, 183, 274}},
        {bringIn<Boss1>, 50, 80, {1, 62, 123, 184, 245, 302, 302, 302, 363}},
        {bringIn<Boss22>, 200, 80, {1, 32, 63, 94, 125, 156, 187, 202, 202, 202, 233, 264}},
    };
    for (const auto& gunner : gunners) {
        startAsDummy();
        const auto enemy = gunner.make({});
        SCOPED_TRACE(enemy->toString());
        std::vector<int> shotFrames;
        for (int frame = 1; frame <= gunner.shotFrames.back(); ++frame) {
            runPinned(*enemy, {295, 0});
            // Inserts the frame number as often as the sound was played, which is not at all in a
            // frame without a shot.
            shotFrames.insert(shotFrames.end(), takeCountOf("pistol"), frame);
            // Zombie2 and Zombie5 have fired just once by now, as their second shots come in
            // frames 152 and 92, so this is the damage of a single hit.
            if (frame == 90) {
                EXPECT_EQ(damageTaken(), gunner.damage);
            }
        }
        EXPECT_EQ(shotFrames, gunner.shotFrames);

        // The longest pause between shots is 151 frames, so 160 silent ones mean that 305 pixels
        // is out of range and not that the gun is between two shots.
        runPinned(*enemy, {305, 0}, 160);
        EXPECT_EQ(takeCountOf("pistol"), 0);
        // No longer pinned, the enemy walks up to its own distance and stops there.
        runUntil([&] { return enemy->velocity.length() == 0; });
        EXPECT_NEAR(enemy->distanceToHero(), gunner.range, 3);
    }
}

TEST_F(EnemyTest, AGunPointsAtAHeroWhoStandsRightBelow) {
    startAsDummy();
    // The offset is taken from the hero, so a negative y puts the gunner above him and the gun has
    // to hang down.
    const auto gunner = bringIn<Zombie2>({0, -150});
    run(20);
    EXPECT_GT(find("Zombie2Gun2_mc").center().y, gunner->getScreenPosition().y + 23);
}

TEST_F(EnemyTest, ABomberPaysAndBurstsOnlyWhenItIsShot) {
    startAsDummy();
    bringIn<Zombie6>({100, 0});
    // Long enough for the bomber to walk up and blow itself up. That counts towards the day's
    // kills but brings no experience, coins or entry in the record.
    run(150);
    EXPECT_EQ(std::tie(game().zombikills, game().curXP, record().zombiekills, record().coins),
              std::tuple(1, 0, 0, 0));
    EXPECT_THAT(takeSounds(), ElementsAre("boom"));

    kill(*bringIn<Zombie6>({100, 0}));
    EXPECT_EQ(countIn<ZombiBullet>(game().layer3), 4);
    run(30);
    // The 150 comes from the first bomber's own blast, the 50 from the bullets that the second one
    // scattered when it was shot.
    EXPECT_EQ(damageTaken(), 150 + 50);
}

TEST_F(EnemyTest, TheLastBossSlamsByTheClockAndHurtsOnlyWithin200) {
    startAsDummy();
    const auto boss = bringIn<Boss3>({});
    // The slam takes place in frame 572 even with nobody in reach, and its clip appears without
    // doing harm.
    runPinned(*boss, {205, 0}, 572);
    EXPECT_EQ(damageTaken(), 0);
    EXPECT_LT(find("Boss3Earth_mc").center().x, boss->getScreenPosition().x - 50);

    // The next slam follows 522 frames after the first, so 521 frames pass without damage, even
    // within reach.
    runPinned(*boss, {195, 0}, 521);
    EXPECT_FALSE(shows("Boss3Earth_mc"));
    runPinned(*boss, {195, 0});
    EXPECT_EQ(damageTaken(), 300);
}

TEST_F(EnemyTest, OneKilledAfterStoppingForTheDeadHeroStillFallsAndFades) {
    for (const Kind& kind : KINDS) {
        startAsDummy();
        const auto enemy = kind.make({400, 0});
        SCOPED_TRACE(enemy->toString());
        run();
        // He is dead to his enemies, but stays, so that the day outlasts the corpse.
        hero().deathBol = true;
        hero().stopAtFrame(1);
        // With no living hero to go for, the enemy stands still with its animation halted. Its
        // death has to set the figure playing again, or the corpse would never fade and leave the
        // array.
        runUntil([&] { return !enemy->figure().isPlaying(); }, 60);
        EXPECT_EQ(enemy->velocity.length(), 0);

        kill(*enemy);
        runUntil([&] { return enemy->figure().alpha() < 1; }, 160);
        // Counted from the first frame in which the body is no longer opaque.
        EXPECT_EQ(runUntil([] { return game().zombiesArr.empty(); }), 19);
    }
}

TEST_F(EnemyTest, TheyEnterOutsideTheViewAndInsideTheWalls) {
    const struct {
        ZelPoint hero;
        Edge edge;
        double ZelEntity::*axis;
        double expected;
    } entries[] = {
        {{800, 560}, Edge::TOP, &ZelEntity::y, 270},    {{800, 560}, Edge::RIGHT, &ZelEntity::x, 1210},
        {{800, 560}, Edge::BOTTOM, &ZelEntity::y, 850}, {{800, 560}, Edge::LEFT, &ZelEntity::x, 390},
        {{300, 200}, Edge::TOP, &ZelEntity::y, 530},    {{300, 200}, Edge::LEFT, &ZelEntity::x, 770},
        {{1250, 900}, Edge::RIGHT, &ZelEntity::x, 730}, {{1250, 900}, Edge::BOTTOM, &ZelEntity::y, 576},
    };
    for (const auto& entry : entries) {
        startAsDummy();
        hero().applyPosition(entry.hero.x, entry.hero.y);
        hero().reset(entry.hero.x, entry.hero.y);
        // No frame is run after the hero has been moved, so the camera must be brought after him
        // by hand before the edges of the view are used.
        ZelG::camera->update();
        EXPECT_EQ(*game().addEnemy<Zombie1>(entry.edge).*entry.axis, entry.expected);
    }
}

TEST_F(EnemyTest, AHealthBarShowsFor250FramesAfterAHit) {
    startAsDummy();
    bringIn<Zombie7>({400, 0})->hit(250);
    EXPECT_EQ(runUntil([this] { return find("ZombiHp_mc").alpha == 1; }), 20);
    // The frame is the percentage left: 750 of 1000 is 75.
    EXPECT_EQ(find("ZombiHp_mc").frame, 75);
    EXPECT_EQ(runUntil([this] { return find("ZombiHp_mc").alpha == 0; }), 250);
}

TEST_F(EnemyTest, AShotStrikesTheNewestLivingEnemyAndTheRiderLast) {
    startAsDummy();
    const ZelPoint offset{200, 0};
    const auto oldest = bringIn<Zombie7>(offset), newer = bringIn<Zombie7>(offset);
    const auto boss = game().boss1 = std::static_pointer_cast<Boss1>(bringIn<Boss1>(offset));
    // All three stand on one spot, and running physics would push their bodies apart.
    game().physicWorld.stop();
    run();

    // The boss came in last but is struck last, because he is the game's boss1. A victim killed in
    // one round no longer stops the bullet of the next.
    for (const auto& victim : {newer, oldest, std::shared_ptr<Enemy>(boss)}) {
        const auto bullet = game().layer3->spawn<Bullet1>(placeOf(*boss), 0);
        run();
        // Exactly one bullet's 10 is missing, which also shows that the earlier bullets spared
        // this one.
        EXPECT_EQ(victim->curHP, victim->maxHP - 10);
        EXPECT_FALSE(bullet->live);
        kill(*victim);
    }
}

TEST_F(EnemyTest, TheBlockStopsAllShotsButABosss) {
    startAsDummy();
    hero().applyPosition(1050, 880);
    run(3);
    // Keeps the pointer close to the hero, so that he does not walk out of the line of fire.
    machine.movePointer(SCREEN_CENTER.x, SCREEN_CENTER.y);
    const ZelPoint muzzle{1050, 660};
    game().layer3->spawn<ZombiBullet>(muzzle, -90, 35);
    game().layer3->spawn<RocketBullet>(muzzle, -90);
    game().layer3->spawn<BossBullet>(muzzle, -90);
    run(80);
    // If the bullet of 35 had come through as well, this would be 115.
    EXPECT_EQ(damageTaken(), 80);
    EXPECT_EQ(takeCountOf("boom2"), 1);
    EXPECT_EQ(countIn<Shot>(game().layer3), 0);
    EXPECT_FALSE(shows("RocketBoom_mc"));
}

}  // namespace
