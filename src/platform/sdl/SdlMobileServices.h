#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/MobileServices.h"
#include "platform/sdl/Notice.h"

namespace platform {

/// The mobile services as far as SDL has them. It has no advertising network, so every advert fails.
class SdlMobileServices : public MobileServices {
public:
    void setKeepAwake(bool on) override;
    /// The game goes on while the box is open, and the box closes when the subscription goes.
    Subscription showAlert(const Alert& alert, Alert::Answer onAnswer) override;
    std::shared_ptr<AdvertClient> makeAdvertClient() override;

    /// Hands the answers of the boxes that have closed to their handlers; never waits.
    void reportAnswers();

private:
    struct OpenAlert {
        OpenAlert(const Alert& alert, Alert::Answer onAnswer)
            : notice(alert), onAnswer(std::move(onAnswer)) {}

        Notice notice;
        Alert::Answer onAnswer;
    };

    std::vector<std::weak_ptr<OpenAlert>> _open;
};

}  // namespace platform
