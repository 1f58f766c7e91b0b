#pragma once

#include "Settings.h"
#include "platform/Portal.h"

class Main;

/// The link to the portal's player-account service. It asks for the service's client once it is on the
/// display; the game never waits for that, and plays the same without it.
class VNI2 : public platform::DisplayObject {
public:
    /// Null until it has arrived, which may be never.
    std::shared_ptr<platform::PortalClient> vantu;
    std::string appID = settings::APP_ID;
    bool verbose = true;
    bool showPreloader = false;
    Main* main = nullptr;

protected:
    void onAddedToStage() override;

private:
    void onClientLoaded(std::shared_ptr<platform::PortalClient> client);

    bool _hasAsked = false;
    platform::Subscription _loading, _news;
};
