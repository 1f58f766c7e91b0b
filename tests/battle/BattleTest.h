#pragma once

#include <gmock/gmock.h>

#include "com/battle/Hero.h"
#include "com/battle/enemies/Enemy.h"
#include "com/shell/screens.h"
#include "playtest/GameDriver.h"
#include "zelkor/ZelCamera.h"
#include "zelkor/ZelG.h"

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// The whole game, with short cuts into a battle.
class BattleTest : public testing::Test, public GameDriver {
protected:
    /// No waves come on it, so a test meets only the enemies that it brings in.
    static constexpr int EMPTY_DAY = 0;
    static constexpr double PIXELS_PER_SPEED = 30.0 / 65;

    /// What the next battle starts from.
    ProgressRecord save;

    static GameState& game() { return *GameState::getInstance(); }
    static Hero& hero() { return *game().hero; }

    /// Stands before the day's first frame, with the pointer on the hero.
    void start(int day = EMPTY_DAY) {
        static_cast<ProgressRecord&>(record()) = save;
        showBattle(day);
        ZelG::camera->update();
        machine.movePointer(SCREEN_CENTER.x, SCREEN_CENTER.y);
        takeSounds();
        takeAchievements();
    }
    /// With a hero who never shoots and outlasts any blow.
    void startAsDummy(int day = EMPTY_DAY) {
        save.gunradius[save.curGun] = 0;
        save.maxhp = 100'000;
        start(day);
    }

    /// Brings an enemy in at that offset from the hero.
    template <class Kind>
    static std::shared_ptr<Enemy> bringIn(ZelPoint offset) {
        const auto enemy = game().addEnemy<Kind>(Edge::RIGHT);
        put(*enemy, offset);
        return enemy;
    }
    static void put(Enemy& enemy, ZelPoint offset) {
        enemy.applyPosition(hero().x + offset.x, hero().y + offset.y);
    }
    /// Runs frames in which the enemy does not get anywhere.
    void runPinned(Enemy& enemy, ZelPoint offset, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            put(enemy, offset);
            run();
        }
    }
    static void kill(Fighter& fighter) { fighter.hit(fighter.curHP + game().curAR); }

    template <class T>
    static int countIn(const std::shared_ptr<ZelEntity>& layer) {
        return layer->children.count([](const ZelEntity& child) { return dynamic_cast<const T*>(&child); });
    }
    template <class T>
    static std::vector<std::shared_ptr<const T>> allIn(const std::shared_ptr<ZelEntity>& layer) {
        std::vector<std::shared_ptr<const T>> found;
        for (int i = 0; i < layer->children.size(); ++i) {
            if (auto child = std::dynamic_pointer_cast<const T>(layer->children[i]))
                found.push_back(std::move(child));
        }
        return found;
    }
    std::vector<std::string> labels() const {
        std::vector<std::string> texts;
        for (const SceneItem& item : scene()) {
            if (item.key.empty()) texts.push_back(item.text);
        }
        return texts;
    }
    int takeCountOf(std::string_view sound) { return std::ranges::count(takeSounds(), sound); }
};

/// `BattleTest::bringIn` for one class, as a table's cell.
using EnemyMaker = std::shared_ptr<Enemy> (*)(ZelPoint);
