#pragma once

#include "com/shell/Curtain.h"
#include "com/shell/Logos.h"
#include "com/shell/Screen.h"

/// The camp between two days. It saves the record when it is entered and when it is left.
class UpgradeState : public Screen {
public:
    void create() override;
    void update() override;

private:
    void updateCurtain();
    void startbtnClick(ZelButton&);
    void menubtnClick(ZelButton&);
    void beginLeaving();

    std::shared_ptr<Curtain> _changeLevel;
    Logos _logos;
    bool _isMenuBack = false;
};
