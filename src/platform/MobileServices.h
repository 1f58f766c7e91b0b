#pragma once

#include <memory>
#include <utility>

#include "platform/AdvertClient.h"
#include "platform/Alert.h"
#include "platform/Event.h"

namespace platform {

/// What a mobile application asks of its device. The Back key comes as a key of the stage, and leaves the
/// application unless a handler prevents it.
class MobileServices {
public:
    virtual ~MobileServices() = default;

    /// The application comes to the foreground, and goes to the background.
    Event<> activate, deactivate;

    /// While on, the screen neither dims nor locks.
    virtual void setKeepAwake(bool on) = 0;
    /// Shows the dialog, and answers between frames while the subscription lives. The game goes on meanwhile,
    /// and the dialog closes when the subscription goes.
    virtual Subscription showAlert(const Alert& alert, Alert::Answer onAnswer) = 0;
    virtual std::shared_ptr<AdvertClient> makeAdvertClient() = 0;

    /// Comes once, at the first `exit`, while all else still stands: the last moment to keep the player's
    /// work.
    Event<> exiting;
    /// Ends the program once the running handler has returned.
    void exit() {
        if (!std::exchange(_hasExited, true)) exiting.emit();
    }
    bool hasExited() const { return _hasExited; }

private:
    bool _hasExited = false;
};

}  // namespace platform
