/*
 * raise() marks a quest done and spawns its banner, which then steps itself through animation,
 * hold and fade until it leaves its parent.
 */
#include "com/shell/QuestManager.h"

#include "com/shell/Main.h"
#include "com/shell/Screen.h"
#include "lib/sounds.h"
#include "zelkor/ZelG.h"
#include "zelkor/ZelState.h"

namespace {

constexpr int HOLD_FRAMES = 100;
constexpr double FADE_STEP = 0.05;

}  // namespace

std::shared_ptr<QuestManager> QuestManager::raise(int questType) {
    Main& main = *Main::getInstance();
    // The flag is tested first, so a quest is announced once even if its condition stays true.
    if (main.quest[questType] || !isQuestMet(main, questType)) return nullptr;

    main.quest[questType] = true;
    auto banner = screenOverlays().spawn<QuestManager>(questType);
    const Quest& quest = QUESTS[questType];
    if (main.vni->vantu) main.vni->vantu->achievementsSave(quest.achievement, quest.key);
    return banner;
}

QuestManager::QuestManager(int questType)
    : ZelActor("Quest" + std::to_string(questType) + "Anim_mc", 358, 111) {
    sounds::PlaySnd("pop");
    repeat = false;
    setScrolled(false);
    play();
}

void QuestManager::update() {
    // The count moves only on the last frame; fading begins at update 101 there and takes about 20
    // steps from full alpha.
    if (isOnLastFrame() && ++_liveCount > HOLD_FRAMES) {
        setAlpha(alpha() - FADE_STEP);
        if (alpha() <= 0 && parent) parent->remove(*this);
    }
    ZelActor::update();
}
