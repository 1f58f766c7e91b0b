#pragma once

#include "zelkor/ZelActor.h"

/// The pop-up that presents a gift: a shade falls, the chest and then the item rise, and after a while all of
/// it fades and destroys itself. The camp stays live beneath it.
class NewItemManager : public ZelActor {
public:
    /// For a type that no gift has, the chest and the item stay without art.
    explicit NewItemManager(int type);

    void update() override;

private:
    /// Answers true in the frame that finds everything in its place.
    bool enter();
    void fade();

    std::shared_ptr<ZelActor> _shadow, _label, _bonusBox, _bonusItem;
    bool _live = true;   ///< The entrance is running.
    int _liveCount = 0;  ///< Frames since it ended.
};
