#include "platform/sdl/SdlMobileServices.h"

#include <map>

#include "platform/Platform.h"

namespace platform {
namespace {

constexpr int NO_ANSWER = -1;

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
    const auto show = [this, alert, onAnswer] { onAnswer(std::to_string(ask(alert))); };
    return Subscription(std::make_shared<Scheduler::Ticket>(Platform::current().soon(show)));
}

std::shared_ptr<AdvertClient> SdlMobileServices::makeAdvertClient() {
    return std::make_shared<AbsentAdvertClient>();
}

int SdlMobileServices::ask(const Alert& alert) {
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (const std::string& caption : alert.buttons) {
        buttons.push_back(
            {.flags = 0, .buttonid = static_cast<int>(buttons.size()), .text = caption.c_str()});
    }
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 .window = _window.handle(),
                                 .title = alert.title.c_str(),
                                 .message = alert.message.c_str(),
                                 .numbuttons = static_cast<int>(buttons.size()),
                                 .buttons = buttons.data(),
                                 .colorScheme = nullptr};
    int chosen = NO_ANSWER;
    const bool wasShown = SDL_ShowMessageBox(&box, &chosen) == 0;

    // What was pressed behind the dialog is not meant for the game.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_KEYDOWN);
    SDL_FlushEvent(SDL_MOUSEBUTTONDOWN);
    return wasShown ? chosen : NO_ANSWER;
}

}  // namespace platform
