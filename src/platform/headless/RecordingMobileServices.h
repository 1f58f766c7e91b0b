#pragma once

#include <optional>
#include <utility>

#include "platform/MobileServices.h"

namespace platform {

/// Notes what it is asked; a test answers through `event`.
class RecordingAdvertClient : public AdvertClient {
public:
    void init() override { calls.emplace_back("init"); }
    void cacheInterstitial(const std::string& advertUnit) override { calls.push_back("cache " + advertUnit); }
    void showInterstitial() override { calls.emplace_back("show"); }

    std::vector<std::string> calls;
};

/// A device that a test plays by hand.
class RecordingMobileServices : public MobileServices {
public:
    void setKeepAwake(bool on) override { isKeptAwake = on; }
    Subscription showAlert(const Alert& alert, Alert::Answer onAnswer) override {
        openAlert = alert;
        return _answered.subscribe(std::move(onAnswer));
    }
    std::shared_ptr<AdvertClient> makeAdvertClient() override { return adverts; }

    /// Closes the open dialog.
    void answerAlert(const std::string& index) {
        openAlert.reset();
        std::exchange(_answered, {}).emit(index);
    }

    bool isKeptAwake = false;
    std::optional<Alert> openAlert;
    const std::shared_ptr<RecordingAdvertClient> adverts = std::make_shared<RecordingAdvertClient>();

private:
    Event<const std::string&> _answered;
};

}  // namespace platform
