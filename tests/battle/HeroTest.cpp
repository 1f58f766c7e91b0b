/*
 * Checks the hero: his guns, hats, walking, armour, aiming and grenades, and what the battle does
 * once he is gone. A test fills in the save first and then calls start(), which builds the battle
 * from it; a loop over guns or hats therefore starts anew for each row. Enemies are placed
 * relative to the hero and serve as targets, and the pointer both leads him and, by a click,
 * throws his grenades. Effects are timed by counting frames until a condition holds.
 */
#include <cmath>

#include "battle/BattleTest.h"
#include "com/battle/enemies/Boss1.h"
#include "com/battle/enemies/Boss22.h"
#include "com/battle/enemies/Boss3.h"
#include "com/battle/enemies/zombies.h"
#include "com/battle/pickups/SingleCoin.h"
#include "com/battle/projectiles/AddGilza.h"
#include "com/battle/projectiles/AddGrenade.h"
#include "com/battle/projectiles/HeroShot.h"

namespace {

using HeroTest = BattleTest;

// The hat can change a gun's clip, power, radius, rate or number of shots: hat 4 takes gun 3 from
// 25 to 35 and from 300 to 320 pixels, hat 6 shortens the period of gun 4 from 26 to 21, and hat 8
// makes gun 6 fire three at once.
TEST_F(HeroTest, EachGunFiresAsItsHatAllows) {
    const struct {
        int gun, hat;
        const char* clip;
        const char* sound;
        int shots, casings, period, power, radius;
    } guns[] = {
        {1, 1, "Gun21_mc", "pistol", 1, 1, 61, 10, 250}, {1, 2, "Gun211_mc", "pistol", 1, 1, 61, 15, 250},
        {2, 1, "Gun3_mc", "shotgun", 3, 1, 81, 20, 270}, {2, 2, "Gun_mc", "shotgun", 3, 1, 81, 30, 270},
        {3, 1, "Gun2_mc", "smg", 1, 1, 29, 25, 300},     {3, 4, "Gun_mc", "smg", 1, 1, 29, 35, 320},
        {4, 1, "Gun41_mc", "smg", 2, 2, 26, 20, 300},    {4, 6, "Gun41_mc", "smg", 2, 2, 21, 20, 300},
        {5, 1, "Gun5_mc", "minigun", 1, 1, 11, 60, 330}, {5, 7, "Gun_mc", "minigun", 1, 1, 11, 80, 330},
        {6, 7, "Gun6_mc", "missle", 1, 1, 31, 100, 330}, {6, 8, "Gun62_mc", "missle", 3, 1, 31, 100, 330},
    };
    for (const auto& gun : guns) {
        SCOPED_TRACE(testing::Message() << "gun " << gun.gun << ", hat " << gun.hat);
        save.curGun = gun.gun;
        save.curHat = gun.hat;
        start();
        EXPECT_TRUE(shows(gun.clip));

        // With 60000 health the boss outlasts all the shots, so the hero keeps his target to the
        // end of the row.
        const auto boss = bringIn<Boss3>({});
        // A tenth of a pixel beyond the radius must draw no shot; one pixel inside it the gun
        // fires in the first frame.
        runPinned(*boss, {gun.radius + 0.1, 0});
        EXPECT_THAT(takeSounds(), IsEmpty());
        const ZelPoint inRange{gun.radius - 1.0, 0};
        runPinned(*boss, inRange);
        EXPECT_THAT(takeSounds(), ElementsAre(gun.sound));
        EXPECT_EQ(countIn<HeroShot>(game().layer3), gun.shots);
        EXPECT_EQ(countIn<AddGilza>(game().layer3), gun.casings);

        // The first shot fell in the frame before these, so they end just short of the next one.
        // For the pistol, 60 silent frames but for the second pistol are followed by a shot in the
        // 61st.
        runPinned(*boss, inRange, gun.period - 1);
        EXPECT_EQ(takeCountOf(gun.sound), gun.gun == 1) << "only a second pistol fires in between";
        runPinned(*boss, inRange);
        EXPECT_EQ(takeCountOf(gun.sound), 1);

        // Gives the shots in flight time to arrive. How many have hit is left open, but the damage
        // has to be a whole multiple of the power.
        runPinned(*boss, inRange, 30);
        const int damage = boss->maxHP - boss->curHP;
        EXPECT_TRUE(damage > 0 && damage % gun.power == 0) << damage;
        EXPECT_EQ(hero().heropower, gun.power);
    }
}

TEST_F(HeroTest, EachFanOfThreeOpens15DegreesBetweenItsShots) {
    const struct {
        int gun, hat;  ///< The hero's; without a gun he holds his fire.
        EnemyMaker make;
        int frame;  ///< In which the fan is fired.
    } fans[] = {
        {2, 1, bringIn<Boss3>, 1},    // buckshot
        {6, 8, bringIn<Boss3>, 1},    // rockets, under the hat that triples them
        {0, 1, bringIn<Boss1>, 302},  // the first volleys of the bosses' guns
        {0, 1, bringIn<Boss22>, 202},
    };
    for (const auto& fan : fans) {
        save = {};
        // Gun 0 in the table means a hero who holds his fire, so the save is given gun 1 instead.
        save.curGun = std::max(fan.gun, 1);
        save.curHat = fan.hat;
        fan.gun ? start() : startAsDummy();
        const auto enemy = fan.make({});
        SCOPED_TRACE(fan.gun ? "gun " + std::to_string(fan.gun) : enemy->toString());
        // Aslant, within the reach of every gun and beyond that of any blow.
        const ZelPoint offset{240, 40};
        runPinned(*enemy, offset, fan.frame - 1);
        // Shots fired earlier may still be in the air; setting them aside leaves just the ones of
        // this frame.
        const auto before = allIn<Shot>(game().layer3);

        runPinned(*enemy, offset);
        std::vector<double> ways;
        for (const auto& shot : allIn<Shot>(game().layer3)) {
            if (std::ranges::count(before, shot) == 0) ways.push_back(heading({}, shot->step));
        }
        // The lines below index up to the third shot, so the test has to stop here if there are
        // fewer.
        ASSERT_EQ(ways.size(), 3);
        // Turned from the first shot's way, so that none lies across the half turn.
        std::vector<double> turns;
        // Headings jump by 360 at the half turn. For 175, -170 and 160 the plain differences from
        // the first are 0, -345 and -15; the remainder makes them 0, 15 and -15, which sort into
        // even steps of 15.
        for (const double way : ways) turns.push_back(std::remainder(way - ways[0], 360));
        std::ranges::sort(turns);
        EXPECT_NEAR(turns[1] - turns[0], 15, 1e-9);
        EXPECT_NEAR(turns[2] - turns[1], 15, 1e-9);
    }
}

TEST_F(HeroTest, EachHatGivesItsArmourHealthAndSpeed) {
    const struct {
        int armour, health;
        double speed;
    } hats[] = {{0, 100, 5},   {50, 100, 5},  {100, 100, 6}, {150, 100, 5},
                {200, 200, 5}, {250, 100, 5}, {300, 300, 5}, {350, 100, 6.5}};
    save.curHat = 0;
    for (const auto& hat : hats) {
        // The trace also moves the save on to this row's hat, so it has to come before start().
        // The rows are thus hats 1 to 8 in order.
        SCOPED_TRACE(++save.curHat);
        start();
        EXPECT_EQ(std::tie(game().curAR, hero().curHP), std::tie(hat.armour, hat.health));
        // Hat 1 brings no armour of its own, and its maximum comes from the save.
        EXPECT_EQ(game().maxAR, save.curHat == 1 ? save.maxar : hat.armour);

        machine.movePointer(700, SCREEN_CENTER.y);
        // Eleven frames make ten steps, as the expected distance below shows.
        run(11);
        EXPECT_NEAR(hero().x - 800, 10 * hat.speed * PIXELS_PER_SPEED, 0.01);
        EXPECT_TRUE(
            shows(save.curHat == 1 ? "HeroBody_mc" : "HeroBody" + std::to_string(save.curHat) + "_mc"));
    }
}

TEST_F(HeroTest, HeStopsNearThePointerAndAtTheWalls) {
    start();
    // About 41 pixels away on the diagonal, which is near enough for him to stay where he is,
    // though he still turns towards the pointer.
    machine.movePointer(SCREEN_CENTER.x - 29, SCREEN_CENTER.y + 29);
    run(5);
    EXPECT_NEAR(distance(placeOf(hero()), {800, 560}), 0, 0.001);
    EXPECT_EQ(facingOf(hero()), FACING_LEFT);

    machine.movePointer(719, SCREEN_CENTER.y);
    // Long enough to cross the yard. He ends 22 pixels short of 1420, held by the wall and not by
    // the pointer, which stays ahead of him.
    run(330);
    EXPECT_NEAR(hero().x, 1420 - 22, 1);
}

TEST_F(HeroTest, ArmourTakesAHitFirstAndTheFlashLastsFourFrames) {
    // This hat gives 100 armour on top of 100 health.
    save.curHat = 3;
    start();
    hero().hit(80);
    EXPECT_EQ(std::tie(game().curAR, hero().curHP), std::tuple(20, 100));
    EXPECT_EQ(hero().color(), 0xFF6666);
    EXPECT_EQ(runUntil([] { return hero().color() == ZelDrawable::NO_TINT; }), 4);
    // Of the 119, the remaining armour takes 20 and health the other 99, which leaves him alive
    // with 1.
    hero().hit(119);
    EXPECT_EQ(std::tie(game().curAR, hero().curHP, hero().deathBol), std::tuple(0, 1, false));
    hero().hit(1);
    // A further hit on a dead hero must not take his health below 0.
    hero().hit(1);
    EXPECT_EQ(std::tie(hero().curHP, hero().deathBol), std::tuple(0, true));
}

TEST_F(HeroTest, HeAimsAtTheNearestLivingEnemy) {
    start();
    const auto far = bringIn<Zombie7>({-200, 100});
    const auto near = bringIn<Zombie7>({150, 0});
    // The dead one lies nearest, at 100 pixels, and must be passed over for the living one at 150.
    kill(*bringIn<Zombie1>({0, 100}));
    run();
    EXPECT_EQ(hero().curEnemy, near);
    EXPECT_EQ(facingOf(hero()), FACING_RIGHT);

    kill(*near);
    run(2);
    EXPECT_EQ(hero().curEnemy, far);
    EXPECT_EQ(facingOf(hero()), FACING_LEFT);
}

TEST_F(HeroTest, HisPistolsChangePlacesForATargetButNotForThePointer) {
    const auto pistolOnTop = [this] {
        std::string top;
        // The scene lists what is drawn in order, so the last match lies on top. The prefix fits
        // both pistols, Gun21_mc and Gun211_mc.
        for (const SceneItem& item : scene()) {
            if (item.key.starts_with("Gun21")) top = item.key;
        }
        return top;
    };
    start();
    machine.movePointer(SCREEN_CENTER.x - 20, SCREEN_CENTER.y);
    run(2);
    ASSERT_EQ(facingOf(hero()), FACING_LEFT);
    EXPECT_EQ(pistolOnTop(), "Gun211_mc");

    const auto enemy = bringIn<Zombie7>({});
    // He faces left as before, but now because of a target, and that is what brings the other
    // pistol to the top.
    runPinned(*enemy, {-200, 0}, 2);
    EXPECT_EQ(pistolOnTop(), "Gun21_mc");
    runPinned(*enemy, {200, 0}, 2);
    EXPECT_EQ(pistolOnTop(), "Gun211_mc");
}

TEST_F(HeroTest, AClickThrowsOneGrenadeThatHurtsAllAroundItsTarget) {
    // Without gun damage, whatever the enemies lose comes from the grenade.
    save.gunpower[1] = 0;
    // One short of 20, so that the single throw below brings the achievement.
    save.grenadeThrows = 19;
    start();
    click(SCREEN_CENTER);
    EXPECT_EQ(hero().grenadeCount, 3) << "no target";

    const auto target = bringIn<Zombie7>({240, 0});
    const auto neighbour = bringIn<Zombie7>({300, -70});
    const auto bystander = bringIn<Zombie7>({450, 0});
    click(SCREEN_CENTER);
    // The second click falls into the throw that the first one began and must not cost another
    // grenade.
    click(SCREEN_CENTER);
    EXPECT_THAT(labels(), Contains("2"));
    // The 3 are the frames of the second click, so the grenade leaves the hand 22 frames after the
    // first.
    EXPECT_EQ(3 + runUntil([this] { return shows("Grenade_mc"); }), 22);
    EXPECT_THAT(takeAchievements(), ElementsAre("Grenades"));

    runUntil([this] { return takeCountOf("boom") == 1; });
    // The sound comes first; the harm follows ten frames later.
    EXPECT_EQ(runUntil([&] { return target->curHP < target->maxHP; }), 10);
    runUntil([this] { return !shows("Grenade_mc"); });
    // The neighbour stands about 92 pixels from the target and is hurt as much as the target
    // itself. The bystander is 210 away and keeps its full health.
    EXPECT_EQ(std::tie(target->curHP, neighbour->curHP, bystander->curHP), std::tuple(900, 900, 1000));
    EXPECT_EQ(record().grenadeThrows, 20);
}

TEST_F(HeroTest, AReleaseOverTheHomeButtonThrowsNothingAndOneBesideItThrowsAgain) {
    save.herospeed = 0;  // Wherever the pointer goes, he stays by his target.
    start();
    // Without a target no click throws anything, and the test would prove nothing.
    bringIn<Zombie7>({200, 0});
    run();
    const ZelPoint home = find("Homebtn_mc").center();
    setButton(true);
    run();
    machine.movePointer(home.x, home.y);
    run();
    setButton(false);
    run();
    EXPECT_FALSE(game().gamepause) << "the press began beside the button";
    EXPECT_EQ(hero().grenadeCount, 3);

    click(SCREEN_CENTER);
    EXPECT_EQ(hero().grenadeCount, 2);
}

TEST_F(HeroTest, AGrenadeHurtsEachEnemyNearerThan150ToItsBurst) {
    // Bodies keep their places in metres of 30 pixels, so these stand exactly where they are put.
    const ZelPoint burst{900, 600};
    const struct {
        // By Pythagoras the slanting offsets are 149 and 150 pixels long, like the straight ones,
        // so the limit is tested as a circle that excludes its own edge.
        ZelPoint offset;
        bool isHurt;
    } cases[] = {
        {{149, 0}, true},
        {{150, 0}, false},
        {{-89.4, -119.2}, true},
        {{-90, -120}, false},
    };
    startAsDummy();
    std::vector<std::shared_ptr<Enemy>> enemies;
    for (std::size_t i = 0; i < std::size(cases); ++i) enemies.push_back(bringIn<Zombie7>({}));
    // Aimed where it stands, it goes off at once.
    const auto grenade = game().layer3->spawn<AddGrenade>(burst, nullptr);
    // A grenade starts out near the hero, so it has to be moved to the burst by hand.
    moveTo(*grenade, burst);

    // The enemies would walk off towards the hero, so they are put back before each frame. The
    // grenade loses its parent when it is done, and the limit keeps a failure from looping
    // forever.
    for (int frame = 0; grenade->parent && frame < 200; ++frame) {
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            const ZelPoint place = burst + cases[i].offset;
            enemies[i]->applyPosition(place.x, place.y);
        }
        run();
    }
    ASSERT_FALSE(grenade->parent) << "it is still going off";
    EXPECT_EQ(takeCountOf("boom"), 1);
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        SCOPED_TRACE(distance(placeOf(*enemies[i]), burst));
        // The exact amount also shows that the burst hurts an enemy once and not in each of its
        // frames.
        EXPECT_EQ(enemies[i]->maxHP - enemies[i]->curHP, cases[i].isHurt ? save.grenadeDmg : 0);
    }
}

TEST_F(HeroTest, AGrenadeFlies5PixelsAFrameAfterATargetThatIsDestroyedOnTheWay) {
    save.gunpower[1] = 0;
    save.maxhp = 100'000;
    start();
    bringIn<Zombie7>({-200, 100});
    kill(*bringIn<Zombie1>({550, 0}));
    // A weak pointer, since a shared one held by the test would keep the target from being
    // destroyed.
    const std::weak_ptr<Enemy> target = game().zombiesArr.back();
    // Once the corpse starts to fade it is soon destroyed, well within the flight of the grenade.
    runUntil([&] { return target.expired() || target.lock()->alpha() < 1; });
    ASSERT_FALSE(target.expired());

    const auto grenade = game().layer3->spawn<AddGrenade>(ZelPoint{800, 200}, target.lock());
    // It leaves from 20 pixels below the hero, 550 off its target, and 106 steps of 5 bring it within 25.
    EXPECT_EQ(runUntil([&] { return grenade->currentFrame > 63; }), 106 + 1);
    // The target has left the array during the flight; the living Zombie7 is the one that remains.
    EXPECT_EQ(game().zombiesArr.size(), 1);
    // The grenade still went for the place where its target had stood, 550 pixels to the right of
    // the hero's 800.
    EXPECT_NEAR(distance(placeOf(*grenade), {1350, 560}), 23, 3);
}

TEST_F(HeroTest, TheBattleGoesOnReadingHimAfterHeIsDestroyed) {
    save.magneto = 1000;
    start();
    bringIn<Zombie5>({200, 0});
    run();
    kill(hero());
    // Nearly faded, he is about to be destroyed. The gunner, a newcomer, a level gained and a coin
    // in the magnet's reach then give the battle several reasons to read his place afterwards.
    runUntil([] { return hero().alpha() < 0.2; });
    const auto late = bringIn<Zombie1>({0, 200});
    game().curXP = game().maxXP;
    game().layer22->spawn<SingleCoin>(ZelPoint{900, 900}, 1)->playFromFrame(24);

    runUntil([] { return game().victoryGo; });
    const ZelPoint scroll = ZelG::camera->scroll;
    run(60);
    EXPECT_FALSE(hero().exists || shows("HeroUpAnim_mc"));
    EXPECT_EQ(ZelG::camera->scroll, scroll);
    // The newcomer has stayed exactly where it came in, as it has nobody to walk to.
    EXPECT_NEAR(late->distanceToHero(), 200, 0.01);
}

}  // namespace
