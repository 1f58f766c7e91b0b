#pragma once

#include <string>

#include "platform/Timer.h"
#include "platform/display/DisplayContainer.h"

namespace mobile {

/// The root of the mobile edition: loads the game module, fits it to the screen, keeps the device awake and
/// asks before the Back key, or Escape, quits: once for each press, not for its repeats. It starts as it is
/// made.
class MobileShell : public platform::DisplayContainer {
public:
    /// `moduleFile` lies beside the program. If it cannot be loaded, the shell stays empty.
    MobileShell(const std::string& moduleFile, const std::string& advertUnit);

private:
    void onModuleLoaded(std::shared_ptr<platform::DisplayObject> content);
    void onKeyDown(platform::KeyEvent& key);

    platform::Timer _fitTimer;
    platform::Scheduler::Ticket _moduleLoad;
    platform::Subscription _keys;
    platform::Subscription _keyUps;
    int _heldBackKey = 0;  ///< The back key that is down, or 0.
    platform::Subscription _dialog;
};

}  // namespace mobile
