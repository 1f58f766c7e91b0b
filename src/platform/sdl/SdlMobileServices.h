#pragma once

#include <memory>

#include "platform/MobileServices.h"
#include "platform/display/Stage.h"

namespace platform {

/// The mobile services as far as SDL has them. It has no advertising network, so every advert fails.
class SdlMobileServices : public MobileServices {
public:
    explicit SdlMobileServices(Stage& stage) : _stage(stage) {}

    void setKeepAwake(bool on) override;
    /// The stage shows the alert in the window, over the game.
    Subscription showAlert(const Alert& alert, Alert::Answer onAnswer) override;
    std::shared_ptr<AdvertClient> makeAdvertClient() override;

private:
    Stage& _stage;
};

}  // namespace platform
