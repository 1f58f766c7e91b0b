/*
 * Finds the camp's controls by key and box in the current scene and works out the pointer gestures
 * that reach them. `approach` gives the next step towards a row, and `itemsOfRow` picks out what
 * lies on it. `nextGesture` only plans, for a caller that asks again after each gesture, while
 * `operate` performs the steps itself.
 */
#include "playtest/CampHand.h"

#include <stdexcept>

#include "com/camp/clips.h"
#include "com/camp/layout.h"

namespace {

struct TabClips {
    const char* closedButton;
    const char* band;  ///< Its list's backing, if it has a list.
    const char* rowFamily;
    const char* rowVariant;
    int rowCount;
};

// Indexed by `Tab`, so the entries must stay in the order of that enum.
constexpr TabClips TABS[] = {
    {"UpgHeroBtnClosed_mc", nullptr, "UpgStat", "Icon", STAT_COUNT},
    {"UpgGunsBtnClosed_mc", "UpgMask_mc", "UpgGun", "Select", GUN_COUNT},
    {"UpgHatsBtnClosed_mc", "UpgMask_mc", "UpgHat", "Select", HAT_COUNT},
    {"UpgQuestsBtnClosed_mc", "UpgMask2_mc", "UpgQuest", "Bar", QUEST_COUNT},
};

/// From a stat's icon to the far end of its card.
constexpr double STAT_CARD_WIDTH = 234;

}  // namespace

CampHand::Control CampHand::sellerOf(Ware ware) {
    switch (ware.kind) {
        case Ware::STAT_STEP:
            return {HERO, ware.number, "UpgHeroBuy_mc"};
        case Ware::GUN:
            return {GUNS, ware.number, "UpgGunsBuyBtn_mc"};
        case Ware::GUN_STEP:
            return {GUNS, ware.number, "UpgGunsUpgBtn_mc"};
        // Any other kind is taken for a hat. Its button has the same key as a gun's, so the tab is
        // what tells them apart.
        default:
            return {HATS, ware.number, "UpgGunsBuyBtn_mc"};
    }
}

CampHand::Control CampHand::gunTile(int gun) {
    return {GUNS, gun, clipKey("UpgGun", gun, "SelectBtn")};
}

CampHand::Control CampHand::hatTile(int hat) {
    return {HATS, hat, clipKey("UpgHat", hat, "SelectBtn")};
}

Gesture CampHand::nextGesture(const Control& control) const {
    if (Gesture gesture = approach(control.tab, control.row); !gesture.empty()) return gesture;
    for (const SceneItem& item : itemsOfRow(control.tab, control.row)) {
        if (item.key == control.key) return clickAt(item.center());
    }
    throw std::runtime_error("Row " + std::to_string(control.row) + " shows no " + control.key + ".");
}

void CampHand::open(Tab tab) {
    _game.perform(opening(tab));
}

void CampHand::dragThumb(double toY) {
    _game.perform(thumbDrag(toY));
}

// The tab must be open first: while it is closed, `approach` gives only the click that opens it,
// and the row would not be scrolled to.
std::vector<SceneItem> CampHand::reveal(Tab tab, int row) {
    open(tab);
    _game.perform(approach(tab, row));
    return itemsOfRow(tab, row);
}

void CampHand::operate(const Control& control) {
    reveal(control.tab, control.row);
    _game.perform(nextGesture(control));
}

Gesture CampHand::opening(Tab tab) const {
    const char* button = TABS[tab].closedButton;
    // A tab counts as open when its closed button is not in the scene.
    return _game.shows(button) ? clickAt(_game.find(button).center()) : Gesture{};
}

Gesture CampHand::thumbDrag(double toY) const {
    const ZelPoint thumb = _game.find("UpgZipBtn_mc").center();
    // Press on the thumb, move with the button held, and release at the new height, in a frame
    // each.
    return {{thumb, true}, {{thumb.x, toY}, true}, {{thumb.x, toY}}};
}

Gesture CampHand::approach(Tab tab, int row) const {
    // A tab without a band has no list to scroll, so once it is open nothing is left to do.
    if (Gesture gesture = opening(tab); !gesture.empty() || !TABS[tab].band) return gesture;

    const ZelRect band = _game.find(TABS[tab].band).box;
    const ZelRect line = findRow(tab, row);
    if (line.top() >= band.top() && line.bottom() <= band.bottom()) return {};
    // Row 1 puts the thumb at the top, the last row at the bottom, and the others evenly between:
    // in a list of 5, row 2 lies (2 - 1) / 4, a quarter of the way down.
    return thumbDrag(
        std::lerp(layout::THUMB_TOP.y, layout::THUMB_BOTTOM.y, (row - 1.0) / (TABS[tab].rowCount - 1)));
}

ZelRect CampHand::findRow(Tab tab, int row) const {
    // The variant after the number keeps rows apart: "UpgGun1Select" is no prefix of
    // "UpgGun10Select".
    const std::string start = TABS[tab].rowFamily + std::to_string(row) + TABS[tab].rowVariant;
    for (const SceneItem& item : _game.scene()) {
        if (item.key.starts_with(start)) return item.box;
    }
    throw std::runtime_error("The camp shows no " + start + ".");
}

std::vector<SceneItem> CampHand::itemsOfRow(Tab tab, int row) const {
    std::vector<SceneItem> items = _game.scene();
    ZelRect line = findRow(tab, row);
    if (TABS[tab].band) {
        // Only what is drawn after the backing is in the list.
        const auto backing = std::ranges::find(items, TABS[tab].band, &SceneItem::key);
        // The box found is that of the row's tile alone. Widened to the backing, it takes in the
        // buttons beside the tile too.
        line.x = backing->box.x;
        line.width = backing->box.width;
        items.erase(items.begin(), backing + 1);
    } else {
        line.width = STAT_CARD_WIDTH;
    }
    // Goes by centres, so a neighbour that merely overlaps the row's edge is left out.
    std::erase_if(items, [&](const SceneItem& item) { return !line.intersectsPoint(item.center()); });
    return items;
}
