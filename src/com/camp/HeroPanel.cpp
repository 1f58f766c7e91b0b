/*
 * Draws the hero's side of the camp. Day, level and experience are read once in the constructor,
 * so a later change to them does not show on this panel. Only the preview, the health and the
 * armour follow the record, through refresh.
 */
#include "com/camp/HeroPanel.h"

#include "com/camp/clips.h"
#include "com/progress/Hats.h"

namespace {

constexpr int LIGHT_REST_FRAMES = 200;
constexpr ZelPoint PREVIEW{102, 198};
constexpr platform::Glow THIN_OUTLINE{.blurX = 3, .blurY = 3, .strength = 5};
/// The previews are numbered in another order than the guns.
constexpr Numbered<int, GUN_COUNT> PREVIEW_OF_GUN{{2, 4, 1, 3, 5, 6}};

void showInStep(ZelActor& preview, const std::string& animation, const ZelActor& partner) {
    preview.switchAnimation(animation);
    preview.playFromFrame(partner.currentFrame);
}

}  // namespace

HeroPanel::HeroPanel(Quartermaster& quartermaster) : _record(quartermaster.record()) {
    spawn<ZelActor>("UpgHeroBack_mc", 105, 216);
    showShare(*spawn<ZelActor>("UpgLvl_mc", 122, 88), _record.curexp, _record.maxexp);
    _back2 = spawn<ZelActor>("UpgHeroBack2_mc", 105, 194);
    _back2->repeat = false;
    // The gleam begins at rest on its last frame, so a full pause passes before it first plays.
    _back2->stopAtFrame(_back2->totalFrames);
    spawn<ZelActor>(clipKey("UpgDay", _record.curDay), 105, 34);
    addPreview();
    spawn<GameLabel>(26, 39, 72)->show(_record.curlvl);
    _hpLabel = spawn<GameLabel>(15, 120, 293, THIN_OUTLINE);
    _arLabel = spawn<GameLabel>(15, 120, 329, THIN_OUTLINE);
    quartermaster.keepInformed(this);
}

void HeroPanel::addPreview() {
    _hero = spawn<ZelActor>();
    _hero->reset(PREVIEW.x, PREVIEW.y);
    // The animation "hat1" takes clip 0 and the others take the clip of their own number, so
    // curHat must lie between 1 and HAT_COUNT + 1.
    for (int hat = 1; hat <= HAT_COUNT + 1; ++hat)
        _hero->addAnimationFromCache(clipKey("UpgHat", hat == 1 ? 0 : hat), "hat" + std::to_string(hat));

    _gun = spawn<ZelActor>();
    _gun->reset(PREVIEW.x, PREVIEW.y);
    for (int gun = 1; gun <= GUN_COUNT; ++gun)
        _gun->addAnimationFromCache(clipKey("UpgGun", gun), "gun" + std::to_string(gun));
}

void HeroPanel::update() {
    // Frames count only while the clip rests on its last frame; the 201st starts it again.
    if (_back2->isOnLastFrame() && ++_lightCount > LIGHT_REST_FRAMES) {
        _lightCount = 0;
        _back2->playFromFrame(1);
    }
    ZelEntity::update();
}

void HeroPanel::refresh() {
    // Hat and gun are separate actors on one spot, so they must share a frame. The hero takes it
    // from the gun first, and the gun then takes it back after its own switch.
    showInStep(*_hero, "hat" + std::to_string(_record.curHat), *_gun);
    showInStep(*_gun, "gun" + std::to_string(PREVIEW_OF_GUN[_record.curGun]), *_hero);
    _hpLabel->show(heroMaxHealth(_record));
    _arLabel->show(wornHat(_record).armour);
}
