#pragma once

#include "com/battle/overlays/ExitOverlay.h"

/// The pause: switches for the music and the sound, a way out and a way on.
class PauseMenu : public ExitOverlay {
public:
    PauseMenu();

private:
    void animate() override;
    /// A switch for that flag of `Main`, which that operation turns over.
    void addSwitch(ZelPoint place, bool Main::*flag, void (Main::*toggle)());
    void okbtnClick(ZelButton&);

    std::vector<std::shared_ptr<ZelDrawable>> _parts;
    std::vector<std::shared_ptr<ZelActor>> _switches;
};
