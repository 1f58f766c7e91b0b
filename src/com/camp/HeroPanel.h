#pragma once

#include "com/camp/Quartermaster.h"
#include "com/shell/GameLabel.h"
#include "zelkor/ZelActor.h"

/// The camp's left side: the day to come, and the hero as he will enter it.
class HeroPanel : public ZelEntity {
public:
    explicit HeroPanel(Quartermaster& quartermaster);

    void update() override;
    void refresh();

private:
    void addPreview();

    const ProgressRecord& _record;
    std::shared_ptr<ZelActor> _hero, _gun;
    std::shared_ptr<ZelActor> _back2;  ///< The gleam behind the hero.
    int _lightCount = 0;               ///< Frames that the gleam has rested.
    std::shared_ptr<GameLabel> _hpLabel, _arLabel;
};
