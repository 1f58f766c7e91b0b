#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// A question or a piece of news that waits for the player's answer.
struct Alert {
    /// Gets the index of the chosen button as text, once the player has clicked it; never when the
    /// subscription goes first. It may be empty, for an alert that only tells.
    using Answer = std::function<void(const std::string& index)>;

    /// Breaks where it has line breaks, and wherever it would not fit, after a slash in a path. Where it is
    /// too long for the screen, its paths lose their middles, and then it loses its end.
    std::string message;
    std::string title;
    std::vector<std::string> buttons;
};

}  // namespace platform
