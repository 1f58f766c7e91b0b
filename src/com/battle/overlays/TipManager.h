#pragma once

#include "com/battle/overlays/Overlay.h"

/// The first day's tutorial. Its button turns to the second page, and then resumes the battle.
class TipManager : public Overlay {
public:
    TipManager();

    void update() override;

private:
    void okbtnClick(ZelButton&);

    std::shared_ptr<ZelActor> _back, _anim;
    std::shared_ptr<ZelButton> _okbtn;
    bool _isOnLastPage = false;
};
