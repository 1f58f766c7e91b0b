/*
 * Runs a repeating cycle of adverts: a tick of the timer subscribes to the client and asks it to
 * cache an advert, and the client's answer shows it or traces the failure. The platform's activate
 * and deactivate events set the flag that lets ticks through, and the master volume with it.
 */
#include "mobile/AdmobInterstitial_1.h"

#include "platform/Platform.h"

namespace mobile {
namespace {

using platform::AdvertEvent;
using platform::Platform;

constexpr int ADVERT_INTERVAL_MS = 120'000;

}  // namespace

AdmobInterstitial_1::AdmobInterstitial_1(std::string advertUnit)
    : _advertUnit(std::move(advertUnit)),
      _client(Platform::current().mobile().makeAdvertClient()),
      _advertTimer(ADVERT_INTERVAL_MS, platform::Timer::FOREVER, [this] { attemptAdvert(); }),
      _activation(Platform::current().mobile().activate.subscribe([this] { onActivate(); })),
      _deactivation(Platform::current().mobile().deactivate.subscribe([this] { onDeactivate(); })) {
    _advertTimer.start();
}

void AdmobInterstitial_1::onActivate() {
    setActive(true);
}

void AdmobInterstitial_1::onDeactivate() {
    setActive(false);
}

void AdmobInterstitial_1::setActive(bool active) {
    state = active;
    volume = active ? 1 : 0;
    Platform::current().trace(active ? "inside" : "outside");
    Platform::current().audio().setMasterVolume(volume);
}

void AdmobInterstitial_1::attemptAdvert() {
    // The timer runs on while the application is inactive, so such a tick is dropped and the next
    // one tries again.
    if (!state) return;
    Platform::current().trace("Ready");
    // Subscribing before the requests lets no answer slip by; the assignment also drops an earlier
    // attempt's handler, so one answer is not handled twice.
    _attempt = _client->event.subscribe([this](const AdvertEvent& event) { onAdvertEvent(event); });
    _client->init();
    _client->cacheInterstitial(_advertUnit);
}

void AdmobInterstitial_1::onAdvertEvent(const AdvertEvent& event) {
    if (event.kind == AdvertEvent::CACHE_OK) {
        _client->showInterstitial();
    } else {
        Platform::current().trace(std::string(event.type()) + ' ' + event.data);
    }
    if (event.kind == AdvertEvent::CACHE_OK || event.kind == AdvertEvent::CACHE_FAIL) _attempt.cancel();
}

}  // namespace mobile
