#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Stage.h"

namespace platform {

/// The client of a game portal's player-account service.
class PortalClient : public DisplayContainer {
public:
    /// The client's one event, "VANTU"; it carries the kind of news.
    Event<const std::string&> vantuEvent;

    virtual void init(Stage& stage, const std::string& appId, const std::string& options, bool verbose,
                      bool showPreloader) = 0;
    virtual void achievementsSave(const std::string& name, const std::string& key) = 0;
};

using PortalCompletion = std::function<void(std::shared_ptr<PortalClient>)>;

}  // namespace platform
