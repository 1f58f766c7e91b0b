#pragma once

#include "com/camp/Quartermaster.h"
#include "com/shell/GameLabel.h"
#include "zelkor/ZelActor.h"

/// A plate that shows the player's points or coins.
class PurseCounter : public ZelActor {
public:
    struct Look {
        const char* key;
        ZelPoint place;
        int textSize;
        ZelPoint textPlace;  ///< The middle of its top edge, from the plate's place.
        int textWidth;       ///< The most that the plate has room for.
    };

    PurseCounter(Quartermaster& quartermaster, Purse purse, const Look& look);

    void refresh() { _label->show(_balance); }
    /// Tells that the player cannot pay.
    void flash() { playFromFrame(2); }

private:
    const int& _balance;
    std::shared_ptr<GameLabel> _label;
};
