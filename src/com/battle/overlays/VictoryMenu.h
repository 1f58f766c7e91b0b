#pragma once

#include "com/battle/overlays/ExitOverlay.h"

/// Ends the day, won or lost: the shade comes, then the panel, then the button back to the camp.
class VictoryMenu : public ExitOverlay {
public:
    VictoryMenu();

private:
    void animate() override;

    std::shared_ptr<ZelActor> _popup;
    std::shared_ptr<ZelButton> _backbtn;
};
