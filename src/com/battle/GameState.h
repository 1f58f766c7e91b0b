#pragma once

#include <vector>

#include "com/battle/geometry.h"
#include "com/shell/Screen.h"
#include "zelkor/plugins/box2d/ZelBox2DFlag.h"
#include "zelkor/plugins/box2d/ZelBox2DManager.h"

class Boss1;
class Curtain;
class Enemy;
class EnemyWave;
class Hero;
class Hud;
class Main;
class Yard;

/// One day of battle: it owns all that takes part, runs the day's clocks and decides victory and defeat. Time
/// is counted in frames, and only in those in which no overlay is up.
///
/// A thing joins the battle through its layer, runs itself from then on and destroys itself when it is done:
///
///     game.layer3->spawn<RocketBoom>(place);
class GameState : public Screen {
public:
    /// The battle made last; null once that has been freed.
    static GameState* getInstance() { return _instance; }

    /// Starts the battle's music. A day outside the table has no enemies and never ends.
    explicit GameState(int day);
    ~GameState() override;

    const int curDay;
    int zombiLeft = 1000;  ///< The kills that win the day, bosses included; set when the first wave comes.
    int zombikills = 0;
    int curXP = 0;
    int maxXP = 0;  ///< What the next level takes.
    int curAR = 0;  ///< The hero's armour.
    int maxAR = 0;

    bool gamepause = false;  ///< The pause or the tutorial is up.
    bool isTip = false;      ///< The tutorial is up.
    bool isVictory = false;  ///< The day is ending, for better or for worse.
    bool isFail = false;     ///< The hero has fallen and faded.
    bool victoryGo = false;  ///< The day is over, and its overlay is up.
    bool canGrenade = true;  ///< False while the pointer is over the home button.

    ZelBox2DManager physicWorld;
    const ZelBox2DFlag heroFlag{"hero1"}, zombiFlag{"zombi1"}, carFlag{"car"}, zombiFlag2{"zombi2"};

    // In drawing order.
    const std::shared_ptr<ZelEntity> layer1 = spawn<ZelEntity>();    ///< The ground, and spent casings.
    const std::shared_ptr<ZelEntity> layer22 = spawn<ZelEntity>();   ///< Coins that have landed.
    const std::shared_ptr<ZelEntity> layer2 = spawn<ZelEntity>();    ///< All that stands, sorted by y.
    const std::shared_ptr<ZelEntity> layer3 = spawn<ZelEntity>();    ///< All that flies.
    const std::shared_ptr<ZelEntity> guiLayer = spawn<ZelEntity>();  ///< All that is fixed to the screen.

    std::unique_ptr<Yard> yard;
    std::unique_ptr<Hud> hud;
    std::shared_ptr<Hero> hero;  ///< Stays readable after he has left the yard.
    /// Oldest first, each until its corpse has faded.
    std::vector<std::shared_ptr<Enemy>> zombiesArr;
    std::shared_ptr<Boss1> boss1;  ///< Null until he enters.

    void create() override;
    void update() override;
    void destroy() override;
    /// Writes the day's experience and the next level's threshold into the record.
    void keepProgress() override;

    /// Brings in a zombie of kind 1 to 8; any other kind brings nothing.
    void addEnemy(int kind, Edge edge);
    /// Brings in an enemy of that class.
    template <class Kind>
    std::shared_ptr<Kind> addEnemy(Edge edge) {
        auto enemy = layer2->spawn<Kind>(edge);
        zombiesArr.push_back(enemy);
        return enemy;
    }
    /// Takes the pause or the tutorial away; the battle goes on with the next frame.
    void resume();

private:
    void addGraphics();
    void homebtnClick(ZelButton&);
    void pause(std::shared_ptr<ZelEntity> overlay);

    void updateOutcome();
    void recordVictory();
    void updateBattle();
    void updateXP();
    void levelUp();
    void updateZombies();
    void updateSupplies();
    void updateWaves();
    void makeWave();

    static inline GameState* _instance = nullptr;

    Main& _main;
    std::unique_ptr<EnemyWave> _wave;  ///< Null in the day's first frames.
    int _waveCount = 0;
    int _boxCount = 0;
    int _victoryCount = 0;
    std::shared_ptr<Curtain> _changeLevel;
    /// What moves while the battle stands still: the overlay, and the banners of a won day's quests.
    std::vector<std::shared_ptr<ZelEntity>> _overlays;
};
