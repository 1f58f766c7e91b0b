/*
 * Runs a day of battle frame by frame. As long as no overlay is up, updateBattle refreshes the
 * displays, brings in bosses, packs and waves, and then lets the entities move; pause stops the
 * physics and gives the frames to the overlay until resume. A full kill bar sets isVictory, and so
 * does the hero's end, together with isFail; updateOutcome then closes the day. Experience is
 * counted here and copied back by keepProgress, while level, points and days go straight into the
 * record.
 */
#include "com/battle/GameState.h"

#include "com/battle/DayTable.h"
#include "com/battle/EnemyWave.h"
#include "com/battle/Hero.h"
#include "com/battle/Hud.h"
#include "com/battle/Yard.h"
#include "com/battle/enemies/Boss1.h"
#include "com/battle/enemies/Boss21.h"
#include "com/battle/enemies/Boss22.h"
#include "com/battle/enemies/Boss3.h"
#include "com/battle/enemies/zombies.h"
#include "com/battle/overlays/AddLevelUp.h"
#include "com/battle/overlays/DayManager.h"
#include "com/battle/overlays/PauseMenu.h"
#include "com/battle/overlays/TipManager.h"
#include "com/battle/overlays/VictoryMenu.h"
#include "com/battle/pickups/packs.h"
#include "com/progress/Hats.h"
#include "com/shell/Curtain.h"
#include "com/shell/Main.h"
#include "com/shell/QuestManager.h"
#include "lib/musicEnv.h"
#include "lib/sounds.h"
#include "platform/Platform.h"
#include "zelkor/ZelCamera.h"
#include "zelkor/ZelG.h"

namespace {

constexpr double PHYSICS_STEP = 1.0 / 65;  // seconds
// Takes 0.6 off the wave's delay in each frame.
constexpr double WAVE_STEP = 0.06;

// Each of these happens in the frame after that many have passed.
constexpr int FRAMES_BEFORE_WAVES = 50;
constexpr int FRAMES_BETWEEN_PACKS = 1500;
constexpr int FRAMES_BEFORE_VICTORY = 250;

constexpr int TUTORIAL_DAY = 1;
constexpr double XP_GROWTH = 1.18;
constexpr int FIRST_LEVEL_WORTH_TWO_POINTS = 15;

template <class Kind>
void bringIn(GameState& game, Edge edge) {
    game.addEnemy<Kind>(edge);
}

}  // namespace

GameState::GameState(int day) : curDay(day), _main(*Main::getInstance()) {
    _instance = this;
    musicEnv::fadeTo("gametheme");
}

GameState::~GameState() {
    // If a newer battle was made before this one is freed, the pointer is already the newer one's
    // and must stay.
    if (_instance == this) _instance = nullptr;
}

void GameState::create() {
    Screen::create();
    ZelG::camera->setBounds(0, 0, Yard::WIDTH, Yard::HEIGHT);

    curXP = _main.curexp;
    maxXP = _main.maxexp;
    curAR = wornHat(_main).armour;
    // A hat that gives armour also sets the full length of the bar; without one the armour starts
    // at 0 and the record gives the length.
    maxAR = curAR > 0 ? curAR : _main.maxar;

    physicWorld.create();
    physicWorld.step = PHYSICS_STEP;
    physicWorld.setGravityY(0);
    // Comes last, since the hero creates his body in the physics world as he is spawned, and reads
    // the battle's state from then on.
    addGraphics();
}

void GameState::addGraphics() {
    yard = std::make_unique<Yard>();
    hero = layer2->spawn<Hero>();
    ZelG::camera->follow(hero);
    ZelG::camera->smoothFactor = 1;
    ZelG::camera->setSmoothing(true);

    hud = std::make_unique<Hud>();
    hud->homebtn->eventClick.add(this, &GameState::homebtnClick);
    // The hero throws on a mouse release, so without this flag a click on the button would cost a
    // grenade as well.
    hud->homebtn->eventOver.add([this](ZelButton&) { canGrenade = false; });
    hud->homebtn->eventOut.add([this](ZelButton&) { canGrenade = true; });

    _changeLevel = spawn<Curtain>();
    guiLayer->spawn<DayManager>(curDay);
}

void GameState::destroy() {
    physicWorld.stop();
    Screen::destroy();
}

void GameState::keepProgress() {
    _main.curexp = curXP;
    _main.maxexp = maxXP;
}

void GameState::update() {
    if (gamepause) {
        // The camera leads the hero by his speed over the frame's length, which varies in the window: it
        // stops once it has shown the frame that paused, lest the still view jump to and fro with a late
        // frame.
        ZelG::camera->active = false;
    } else {
        _changeLevel->open();
        if (isVictory && !victoryGo) updateOutcome();
        // Tested again because updateOutcome may just have ended the day: the new overlay then
        // gets its first update in this same frame, and the battle gets none.
        if (!victoryGo) return updateBattle();
    }
    // A copy, since an overlay may resume the battle.
    for (const auto& overlay : std::vector(_overlays)) overlay->update();
}

void GameState::addEnemy(int kind, Edge edge) {
    constexpr Numbered<void (*)(GameState&, Edge), ZOMBIE_KINDS> KINDS{
        {bringIn<Zombie1>, bringIn<Zombie2>, bringIn<Zombie3>, bringIn<Zombie4>, bringIn<Zombie5>,
         bringIn<Zombie6>, bringIn<Zombie7>, bringIn<Zombie8>}};
    if (kind >= 1 && kind <= ZOMBIE_KINDS) KINDS[kind](*this, edge);
}

void GameState::homebtnClick(ZelButton&) {
    // The button is still asked in the frame in which the tutorial opens.
    if (gamepause) return;
    pause(spawn<PauseMenu>());
    sounds::PlaySnd("click");
}

void GameState::pause(std::shared_ptr<ZelEntity> overlay) {
    gamepause = true;
    physicWorld.stop();
    _overlays = {std::move(overlay)};
}

void GameState::resume() {
    // The list is emptied first. An overlay that calls this from its own update stays alive
    // through the copy that update loops over.
    for (const auto& overlay : std::exchange(_overlays, {})) overlay->parent->remove(*overlay);
    gamepause = isTip = false;
    physicWorld.start();
    ZelG::camera->active = true;
}

void GameState::updateOutcome() {
    // A defeat ends the day at once. After a win the battle goes on for 250 frames, and if the
    // hero falls and fades within them, isFail turns the win into a defeat.
    if (!isFail && ++_victoryCount <= FRAMES_BEFORE_VICTORY) return;
    victoryGo = true;
    physicWorld.stop();
    _overlays = {spawn<VictoryMenu>()};
    if (!isFail) recordVictory();
}

void GameState::recordVictory() {
    _main.completeDays = std::min(_main.completeDays + 1, DAY_COUNT);
    for (const int quest : {quests::BRONZE, quests::SILVER, quests::GOLD}) {
        // Screen::update no longer runs once victoryGo is set, so a banner moves only if it is in
        // this list.
        if (const auto banner = QuestManager::raise(quest)) _overlays.push_back(banner);
    }
    _main.curDay = std::min(_main.curDay + 1, DAY_COUNT);
}

void GameState::updateBattle() {
    hud->updateHP();
    updateXP();
    hud->updateAR();
    updateZombies();
    updateSupplies();
    layer2->sort();
    hud->updateBossHP();
    updateWaves();
    // The entities move after all the checks above, so a kill made here is counted in the next
    // frame.
    Screen::update();
}

void GameState::updateXP() {
    hud->updateXP();
    if (curXP < maxXP) return;
    if (_main.curlvl < MAX_HERO_LEVEL) levelUp();
    // Tested again because levelUp may just have reached the last level. The bar then stays full
    // at the new threshold instead of starting from 0.
    if (_main.curlvl == MAX_HERO_LEVEL) curXP = maxXP;
}

void GameState::levelUp() {
    // Experience beyond the threshold is not carried over to the next level.
    curXP = 0;
    maxXP = toInt(maxXP * XP_GROWTH);
    hud->restartXP();
    ++_main.curlvl;
    // The level has already gone up here, so reaching 14 brings one point and reaching 15 brings
    // two.
    _main.expoints += _main.curlvl < FIRST_LEVEL_WORTH_TWO_POINTS ? 1 : 2;
    hero->curHP = hero->maxHP;
    guiLayer->spawn<AddLevelUp>();
    QuestManager::raise(quests::LEVELS);
}

void GameState::updateZombies() {
    hud->updateKills();
    if (hud->isKillBarFull()) isVictory = true;
    // The kills stay above the limits below, so the bar's presence is what keeps the bosses from
    // coming in again in every frame.
    if (hud->showsBossBar()) return;

    // The bosses wait until all the zombies of their day are dead.
    if (curDay == 5 && zombikills >= 20) {
        boss1 = addEnemy<Boss1>(Edge::TOP);
        hud->showBossBar("Boss1Healthbar_mc", {boss1}, /*step=*/35);
    } else if (curDay == 10 && zombikills >= 24) {
        hud->showBossBar("Boss2Healthbar_mc", {addEnemy<Boss21>(Edge::RIGHT), addEnemy<Boss22>(Edge::RIGHT)});
    } else if (curDay == 15 && zombikills >= 42) {
        hud->showBossBar("Boss3Health_mc", {addEnemy<Boss3>(Edge::RIGHT)}, /*step=*/300);
    }
}

void GameState::updateSupplies() {
    if (++_boxCount <= FRAMES_BETWEEN_PACKS) return;
    _boxCount = 0;
    switch (toInt(platform::random() * 3)) {
        case 0:
            layer2->spawn<HealthPack>();
            break;
        case 1:
            layer2->spawn<ArmorPack>();
            break;
        case 2:
            layer2->spawn<AmmoPack>();
            break;
    }
}

void GameState::updateWaves() {
    // Once there is a wave, nothing below runs again: the wave is made, and the tutorial opened,
    // in the 51st frame of battle only.
    if (_wave) return _wave->update(WAVE_STEP);
    if (++_waveCount <= FRAMES_BEFORE_WAVES) return;

    makeWave();
    if (curDay == TUTORIAL_DAY) {
        isTip = true;
        // The entities still finish this frame, as updateBattle goes on to Screen::update; the
        // overlay takes over with the next one.
        pause(guiLayer->spawn<TipManager>());
    }
}

void GameState::makeWave() {
    _wave = std::make_unique<EnemyWave>();
    // A day without a plan keeps its target of 1000 and gets an empty wave, which stops at its
    // first update.
    if (const std::optional<DayPlan> plan = planOfDay(curDay)) {
        zombiLeft = plan->target;
        for (const WaveEntry& entry : plan->entries) _wave->addEnemy(entry);
    }
    // The start delay is left at 0, so a planned day's first zombie comes with the wave's first
    // update.
    _wave->startWave();
}
