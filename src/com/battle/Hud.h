#pragma once

#include <limits>
#include <vector>

#include "com/battle/BattleObject.h"
#include "com/battle/PercentBar.h"

class GameLabel;

/// The bars and counters over the battle. Shown values start at 0 and follow the real ones a step a frame.
class Hud : BattleObject {
public:
    /// Builds itself in the battle's `guiLayer`; the hero must be there.
    Hud();

    std::shared_ptr<ZelButton> homebtn;

    // One step of each bar.
    void updateHP();
    void updateXP();
    /// Armour takes the place of health while there is any.
    void updateAR();
    void updateKills();
    void updateBossHP();

    // These two are called when the count has changed.
    void updateGrenade();
    void updateCoins();

    /// The experience bar fills from empty again.
    void restartXP() { _temXP = 0; }
    /// The kill bar goes on filling behind a boss's bar.
    bool isKillBarFull() const { return _zombiProgress->isOnLastFrame(); }
    /// In place of the kill bar, for the bosses' health together; it moves by `step` a frame at most.
    void showBossBar(std::string_view cacheKey, std::vector<std::shared_ptr<const Enemy>> bosses,
                     int step = std::numeric_limits<int>::max());
    bool showsBossBar() const { return _bossBar != nullptr; }

private:
    /// A bar with "shown / maximum" written on it.
    struct Gauge {
        std::shared_ptr<PercentBar> bar;
        std::shared_ptr<GameLabel> label;

        void ease(int value, int maximum) const;
        void setVisible(bool visible) const;
    };

    template <class T, class... Args>
    std::shared_ptr<T> add(Args&&... args);
    Gauge addGauge(std::string_view cacheKey, double labelTop, int maximum);

    Gauge _health, _armour;
    std::shared_ptr<PercentBar> _xpbar;
    int _temXP = 0;
    std::shared_ptr<GameLabel> _grenadeLabel, _coinLabel;
    std::shared_ptr<ZelActor> _zombiProgress;

    std::shared_ptr<PercentBar> _bossBar;
    std::vector<std::shared_ptr<const Enemy>> _bosses;
    int _bossStep = 0;
};
