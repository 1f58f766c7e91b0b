#include "VNI2.h"

#include <utility>

#include "platform/Platform.h"

void VNI2::onAddedToStage() {
    if (std::exchange(_hasAsked, true)) return;

    // The time keeps a stored copy of the client from being used.
    platform::Platform& machine = platform::Platform::current();
    const std::string address = settings::PORTAL_CLIENT + ("?=" + std::to_string(machine.calendarTime()));
    _loading = machine.loadPortalClient(address, [this](auto client) { onClientLoaded(std::move(client)); });
}

void VNI2::onClientLoaded(std::shared_ptr<platform::PortalClient> client) {
    vantu = std::move(client);
    _news = vantu->vantuEvent.subscribe([](const std::string&) { /* None of its news changes the game. */ });

    platform::Stage& stage = platform::Platform::current().stage();
    stage.addChild(vantu);
    vantu->init(stage, appID, "", verbose, showPreloader);
}
