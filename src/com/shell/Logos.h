#pragma once

#include <vector>

#include "platform/clips/Clip.h"
#include "zelkor/ZelPoint.h"

/// The logos that a screen hangs on the framework's root, over its picture and its curtain. They come down
/// with this object at the latest.
class Logos {
public:
    Logos() = default;
    Logos(const Logos&) = delete;
    Logos& operator=(const Logos&) = delete;
    ~Logos() { takeDown(); }

    /// A link while the game is branded, else inert.
    void hangPortalLogo(ZelPoint place);
    /// The account service's, a link to the maker's store.
    void hangAccountLogo(ZelPoint place);
    /// Exchanges the portal's logo if the branding has changed.
    void update();
    void fade(double amount);
    void takeDown();

private:
    std::shared_ptr<platform::Clip> make(std::string_view name, ZelPoint place, void (*open)() = nullptr);

    std::vector<std::shared_ptr<platform::Clip>> _clips;
    std::vector<platform::Subscription> _clicks;
    std::shared_ptr<platform::Clip> _vectorzqBtn, _vectorzqoffBtn;
};
