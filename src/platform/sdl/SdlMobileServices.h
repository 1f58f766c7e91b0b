#pragma once

#include "platform/MobileServices.h"
#include "platform/sdl/Window.h"

namespace platform {

/// The mobile services as far as SDL has them. It has no advertising network, so every advert fails.
class SdlMobileServices : public MobileServices {
public:
    explicit SdlMobileServices(Window& window) : _window(window) {}

    void setKeepAwake(bool on) override;
    /// The game stands still while the dialog is open.
    Subscription showAlert(const Alert& alert, Alert::Answer onAnswer) override;
    std::shared_ptr<AdvertClient> makeAdvertClient() override;

private:
    int ask(const Alert& alert);

    Window& _window;
};

}  // namespace platform
