#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Scheduler.h"
#include "platform/display/DisplayObject.h"

/// The one function that a game module defines: it makes the module's root, which the caller then owns.
/// `add_game_module` of the build makes such a module.
extern "C" [[gnu::visibility("default")]] platform::DisplayObject* makeModuleRoot();

namespace platform {

/// Loads the module of that file name from the program's own folder, and from nowhere else. One of the two
/// handlers runs later, between frames, if the ticket still lives. The code stays for the rest of the run.
Scheduler::Ticket loadGameModule(const std::string& fileName,
                                 std::function<void(std::shared_ptr<DisplayObject> root)> onComplete,
                                 std::function<void(const std::string& reason)> onError);

}  // namespace platform
