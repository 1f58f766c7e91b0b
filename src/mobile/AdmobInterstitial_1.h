#pragma once

#include <string>

#include "platform/AdvertClient.h"
#include "platform/Timer.h"
#include "platform/display/DisplayObject.h"

namespace mobile {

/// Tries to show an advert every two minutes while the application is active, and silences the application
/// while it is not. It has no picture, and starts as it is made.
class AdmobInterstitial_1 : public platform::DisplayObject {
public:
    explicit AdmobInterstitial_1(std::string advertUnit);

    bool state = true;  ///< Whether the application is active.
    double volume = 1;  ///< Of everything that the application plays.

    void onActivate();
    void onDeactivate();

private:
    void setActive(bool active);
    void attemptAdvert();
    void onAdvertEvent(const platform::AdvertEvent& event);

    std::string _advertUnit;
    std::shared_ptr<platform::AdvertClient> _client;
    platform::Timer _advertTimer;
    platform::Subscription _activation;
    platform::Subscription _deactivation;
    platform::Subscription _attempt;  ///< Lasts until the caching of the advert has ended, either way.
};

}  // namespace mobile
