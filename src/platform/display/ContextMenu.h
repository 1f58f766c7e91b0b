#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// What a secondary click on an object offers. A menu without items does not open.
struct ContextMenu {
    struct Item {
        std::string caption;
        bool enabled = true;
        std::function<void()> onSelect;
    };

    std::vector<Item> customItems;
    bool showsBuiltInItems = true;  ///< The window's own entries, which stand under the custom ones.
};

}  // namespace platform
