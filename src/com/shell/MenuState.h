#pragma once

#include "com/shell/Curtain.h"
#include "com/shell/Logos.h"
#include "com/shell/Screen.h"

/// The title screen. Start loads the player's save and leads to the camp.
class MenuState : public Screen {
public:
    void create() override;
    void update() override;

private:
    /// A button with the looks "on" and "off".
    std::shared_ptr<ZelButton> addSwitch(std::string_view onKey, std::string_view offKey, double atX,
                                         bool isOn);

    void startbtnClick(ZelButton&);
    void musicbtnClick(ZelButton& button);
    void soundbtnClick(ZelButton& button);
    void morebtnClick(ZelButton&);

    std::shared_ptr<Curtain> _changeLevel;
    Logos _logos;
};
