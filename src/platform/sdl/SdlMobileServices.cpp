/*
 * Serves the mobile requests with what SDL and the stage offer: keeping awake switches the screen
 * saver off, alerts go to the stage, and the advert client answers each request with a failure.
 */
#include "platform/sdl/SdlMobileServices.h"

#include <map>
#include <string>
#include <utility>

#include "platform/Platform.h"
#include "platform/sdl/Sdl.h"

namespace platform {
namespace {

class AbsentAdvertClient : public AdvertClient {
public:
    void init() override { fail(AdvertEvent::INIT_FAIL); }
    void cacheInterstitial(const std::string&) override { fail(AdvertEvent::CACHE_FAIL); }
    void showInterstitial() override { fail(AdvertEvent::SHOW_FAIL); }

private:
    // The event goes through the scheduler and not straight from the call, so the caller's own
    // code finishes first.
    void fail(AdvertEvent::Kind kind) {
        _answers[kind] = Platform::current().soon([this, kind] {
            event.emit({kind, "there is no advertising network"});
        });
    }

    // Holds one ticket for each kind, so a repeated request replaces the earlier ticket.
    std::map<AdvertEvent::Kind, Scheduler::Ticket> _answers;
};

}  // namespace

void SdlMobileServices::setKeepAwake(bool on) {
    on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

Subscription SdlMobileServices::showAlert(const Alert& alert, Alert::Answer onAnswer) {
    return _stage.showAlert(alert, std::move(onAnswer));
}

std::shared_ptr<AdvertClient> SdlMobileServices::makeAdvertClient() {
    return std::make_shared<AbsentAdvertClient>();
}

}  // namespace platform
