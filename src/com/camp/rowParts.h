#pragma once

#include <functional>

#include "com/camp/Quartermaster.h"
#include "com/camp/ScrollList.h"

// What the rows of the guns and the hats are both made of. Each part stands in its own column.

/// A row's strip, whose clip runs from shut to open.
class RowStrip : public ZelActor {
public:
    RowStrip(std::string_view cacheKey, bool isOpen);

    /// Plays the opening, unless it is open already.
    void open();

private:
    bool _isOpen;
};

/// Sells a ware, and shows itself with the price only while that is on offer.
class PriceButton : public ListButton {
public:
    PriceButton(const ScrollList& list, std::string_view cacheKey, Quartermaster& quartermaster, Ware ware);

    /// Comes after a click that has bought the ware.
    ZelSignal eventSold;

    void refresh();

private:
    const ProgressRecord& _record;
    Ware _ware;
};

/// Stands in the place of a price for an item that only quests bring.
class BonusPlaque : public ZelActor {
public:
    BonusPlaque();
};

/// Stands in the place of a price or a claim where nothing is left to get.
class MaxPlaque : public ZelActor {
public:
    MaxPlaque();
};

/// The item's picture, which is a button while the item is owned and not in use.
class SelectTile : public ZelEntity {
public:
    /// `family` begins the keys of its clips. An item that every player owns has no closed look.
    SelectTile(const ScrollList& list, std::string_view family, int number, bool isAlwaysOwned,
               std::function<void()> select);

    void show(bool isOwned, bool isInUse);

private:
    std::shared_ptr<ZelEntity> _selected, _button, _closed;
};
