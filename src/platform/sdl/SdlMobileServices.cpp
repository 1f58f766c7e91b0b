#include "platform/sdl/SdlMobileServices.h"

#include <map>
#include <optional>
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
    void fail(AdvertEvent::Kind kind) {
        _answers[kind] = Platform::current().soon([this, kind] {
            event.emit({kind, "there is no advertising network"});
        });
    }

    std::map<AdvertEvent::Kind, Scheduler::Ticket> _answers;
};

}  // namespace

void SdlMobileServices::setKeepAwake(bool on) {
    on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

Subscription SdlMobileServices::showAlert(const Alert& alert, Alert::Answer onAnswer) {
    auto open = std::make_shared<OpenAlert>(alert, std::move(onAnswer));
    _open.push_back(open);
    return Subscription(std::move(open));
}

std::shared_ptr<AdvertClient> SdlMobileServices::makeAdvertClient() {
    return std::make_shared<AbsentAdvertClient>();
}

void SdlMobileServices::reportAnswers() {
    // A handler may open another box, or close one.
    for (const std::weak_ptr<OpenAlert>& alert : std::exchange(_open, {})) {
        const std::shared_ptr<OpenAlert> open = alert.lock();
        if (!open) continue;
        if (const std::optional<int> index = open->notice.answer()) {
            open->onAnswer(std::to_string(*index));
        } else {
            _open.push_back(alert);
        }
    }
}

}  // namespace platform
