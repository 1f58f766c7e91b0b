#pragma once

#include "zelkor/debug/ZelConsole.h"
#include "zelkor/debug/ZelMonitor.h"
#include "zelkor/debug/ZelPerfomance.h"

/// The developer overlay: a bar of buttons across the top of the screen, and three tool windows. The
/// backquote key shows and hides it, in developer mode only.
class ZelDebugger : public platform::DisplayContainer {
public:
    /// As wide as `ZelG::width`. It starts hidden, and a `shared_ptr` must own it.
    ZelDebugger();

    const std::shared_ptr<ZelConsole> console;
    const std::shared_ptr<ZelPerfomance> perfomance;
    const std::shared_ptr<ZelMonitor> monitor;

    /// Once a frame; it idles outside developer mode.
    void update();
    /// Over everything else, with the windows that were open when it was last hidden.
    void show();
    void hide();

    /// Both put a button on the bar, to the left of those that are there.
    std::shared_ptr<ZelSysButton> makeButton(std::string_view kind, ZelSysButton::Handler onClick,
                                             bool isSystem = false);
    std::shared_ptr<ZelSysButton> addButton(std::shared_ptr<ZelSysButton> button,
                                            ZelSysButton::Handler onClick, bool isSystem = false);
    /// A gap before the next button.
    void addSeparator();
    /// Destroys all but the system buttons.
    void removeAllButtons();

private:
    void makeSystemButtons();
    std::vector<ZelWindow*> windows() const { return {console.get(), perfomance.get(), monitor.get()}; }

    std::vector<ZelWindow*> _toReopen = windows();
    std::vector<std::shared_ptr<ZelSysButton>> _userButtons;
    int _currentPosition;     ///< The left edge of the last button placed.
    int _systemPosition = 0;  ///< Where the user's buttons begin.
};
