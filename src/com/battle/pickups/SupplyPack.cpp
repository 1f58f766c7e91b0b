/*
 * The pack takes a free place in the yard and then measures its distance to the hero each frame.
 * Picking up and opening fall in successive updates: pickUp() clears _live, and the next update()
 * removes the pointer, calls onOpen() and destroys the pack. The pointer does not scroll with the
 * yard and shows only while the pack is off the screen.
 */
#include "com/battle/pickups/SupplyPack.h"

#include "com/battle/Hero.h"
#include "com/battle/Yard.h"
#include "com/shell/QuestManager.h"
#include "lib/sounds.h"
#include "platform/Platform.h"

namespace {

constexpr ZelRect DROP_ZONE{220, 220, 1100, 800};
constexpr ZelRect FALLBACK_ZONE{125, 195, 1100, 780};
constexpr double REACH = 60;
/// The pointer keeps this far from the screen's edges.
constexpr double POINTER_MARGIN = 30;

ZelPoint randomPlaceIn(const ZelRect& zone) {
    return {zone.x + platform::random() * zone.width, zone.y + platform::random() * zone.height};
}

}  // namespace

SupplyPack::SupplyPack(std::string_view cacheKey, std::string_view iconKey)
    : ZelActor(cacheKey),
      _helperEntity(game.layer3->spawn<ZelEntity>()),
      _helper(_helperEntity->spawn<ZelActor>("ArmorHelp_mc")) {
    const ZelPoint place = findFreePlace();
    reset(place.x, place.y);
    playOnce(*this);

    _helper->play();
    _helperEntity->spawn<ZelActor>(iconKey)->play();
    _helperEntity->setScrolled(false);
}

ZelPoint SupplyPack::findFreePlace() const {
    // Only the first try uses DROP_ZONE. Later ones use FALLBACK_ZONE, and they go on until the
    // yard has an uncluttered place.
    ZelPoint place = randomPlaceIn(DROP_ZONE);
    while (game.yard->isCluttered(place)) place = randomPlaceIn(FALLBACK_ZONE);
    return place;
}

void SupplyPack::update() {
    if (!exists) return;
    if (!_live) {
        // The pointer hangs in layer3, not under the pack, so it is destroyed separately.
        _helperEntity->destroy();
        onOpen();
        return destroy();
    }
    if (distance(placeOf(*this), placeOf(*game.hero)) < REACH) pickUp();
    updatePointer();
    ZelActor::update();
}

void SupplyPack::pickUp() {
    _live = false;
    sounds::PlaySnd("pick");
    ++main.collectedBoxes;
    QuestManager::raise(quests::BOXES);
    onPickUp();
}

void SupplyPack::updatePointer() {
    _helperEntity->visible = !onScreen();
    if (!_helperEntity->visible) return;

    _helper->angle = heading(placeOf(*_helperEntity), game.hero->getScreenPosition());
    const ZelPoint place = getScreenPosition();
    // The pack's own screen position, pulled inside the margin: an x of -200 becomes 30, while a y
    // of 150 stays.
    _helperEntity->x = std::clamp(place.x, POINTER_MARGIN, SCREEN_WIDTH - POINTER_MARGIN);
    _helperEntity->y = std::clamp(place.y, POINTER_MARGIN, SCREEN_HEIGHT - POINTER_MARGIN);
}
