#pragma once

#include "com/progress/Shop.h"
#include "playtest/GameDriver.h"

/// Works the camp's controls through the pointer alone. Each deed first opens its tab and scrolls to its row,
/// and throws if the row does not show the control.
class CampHand {
public:
    enum Tab { HERO, GUNS, HATS, QUESTS };

    explicit CampHand(GameDriver& game) : _game(game) {}

    /// Presses the tab's button, unless it is open.
    void open(Tab tab);
    /// Drags the open tab's thumb to that height on the screen.
    void dragThumb(double toY);
    /// Opens a tab that has a list and scrolls it, if need be, until the row is in full view; gives all that
    /// the row shows, in drawing order. Rows count from 1.
    std::vector<SceneItem> reveal(Tab tab, int row);

    /// Clicks the button that sells it, whether or not the player can pay.
    void buy(Ware ware);
    void selectGun(int gun);
    void selectHat(int hat);
    void claim(int quest);

private:
    /// The box of what every row has: a quest's picture, or an item's tile in any of its looks.
    ZelRect findRow(Tab tab, int row) const;
    void buyStatStep(int stat);
    void clickInRow(Tab tab, int row, std::string_view key);

    GameDriver& _game;
};
