#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// A question or a piece of news that waits for the player's answer.
struct Alert {
    /// Gets the index of the chosen button as text; "-1" when none was, or the dialog could not be shown.
    using Answer = std::function<void(const std::string& index)>;

    std::string message;  ///< Breaks where it has line breaks, and wherever it would not fit.
    std::string title;
    std::vector<std::string> buttons;
};

}  // namespace platform
