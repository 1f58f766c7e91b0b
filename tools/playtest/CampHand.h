#pragma once

#include "com/progress/Shop.h"
#include "playtest/GameDriver.h"

/// Works the camp's controls through the pointer alone. Each deed first opens its tab and scrolls to its row,
/// and throws if the row does not show the control.
class CampHand {
public:
    enum Tab { HERO, GUNS, HATS, QUESTS };

    /// A button in a row; rows count from 1, and a stat's card is a row too.
    struct Control {
        Tab tab;
        int row;
        std::string key;
    };

    static Control sellerOf(Ware ware);
    static Control gunTile(int gun);
    static Control hatTile(int hat);
    static Control claimButton(int quest) { return {QUESTS, quest, "UpgClaimBtn_mc"}; }

    explicit CampHand(GameDriver& game) : _game(game) {}

    /// What brings a click on the control nearer: opening its tab, scrolling to it, or at last that click.
    Gesture nextGesture(const Control& control) const;

    /// Presses the tab's button, unless it is open.
    void open(Tab tab);
    /// Drags the open tab's thumb to that height on the screen.
    void dragThumb(double toY);
    /// Brings the row into full view, and gives all that it shows, in drawing order.
    std::vector<SceneItem> reveal(Tab tab, int row);

    /// Clicks the button that sells it, whether or not the player can pay.
    void buy(Ware ware) { operate(sellerOf(ware)); }
    void selectGun(int gun) { operate(gunTile(gun)); }
    void selectHat(int hat) { operate(hatTile(hat)); }
    void claim(int quest) { operate(claimButton(quest)); }

private:
    void operate(const Control& control);
    Gesture thumbDrag(double toY) const;
    /// Both are empty when there is nothing left to do.
    Gesture opening(Tab tab) const;
    Gesture approach(Tab tab, int row) const;
    /// The box of what every row has: a stat's icon, a quest's picture, or an item's tile in any of its
    /// looks.
    ZelRect findRow(Tab tab, int row) const;
    std::vector<SceneItem> itemsOfRow(Tab tab, int row) const;

    GameDriver& _game;
};
