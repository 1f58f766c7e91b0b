/*
 * Plays a boss's death cry and records his kill, setting his flag, if he has one, before his quest
 * is raised.
 */
#include "com/battle/enemies/Boss.h"

#include "com/shell/QuestManager.h"
#include "lib/sounds.h"

void Boss::cryOut() {
    sounds::PlaySnd(_traits.deathCry);
}

void Boss::recordKill() {
    if (_traits.killedFlag) main.*_traits.killedFlag = true;
    QuestManager::raise(_traits.quest);
}
