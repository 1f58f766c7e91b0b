#pragma once

#include "com/camp/ListTab.h"
#include "com/camp/Quartermaster.h"
#include "com/shell/GameLabel.h"

/// The window in which rewards are claimed, under a head that counts the claims toward the gifts.
class QuestsTab : public ListTab {
public:
    explicit QuestsTab(Quartermaster& quartermaster);

    void refresh();

private:
    const ProgressRecord& _record;
    std::shared_ptr<ZelActor> _questProgress;
    std::shared_ptr<ZelActor> _questBoxes;  ///< The chest.
    std::shared_ptr<GameLabel> _progressLabel;
};
