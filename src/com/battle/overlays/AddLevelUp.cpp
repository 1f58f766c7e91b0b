/*
 * Lives until both animations have reached their last frame. The glow is the hero's child, not
 * this object's, so update() has to take it off him itself.
 */
#include "com/battle/overlays/AddLevelUp.h"

#include "com/battle/Hero.h"
#include "lib/sounds.h"

AddLevelUp::AddLevelUp()
    : _label(spawn<ZelActor>("LevelUpAnim_mc", 146, 109)),
      _herol(game.hero->spawn<ZelActor>("HeroUpAnim_mc", 0, 31)) {
    sounds::PlaySnd("zlevelup");
    setScrolled(false);
    playOnce(*_label);
    playOnce(*_herol);
}

void AddLevelUp::update() {
    if (!_live) return destroy();
    if (_herol->isOnLastFrame()) game.hero->remove(*_herol);
    _live = !_herol->isOnLastFrame() || !_label->isOnLastFrame();
    ZelActor::update();
}
