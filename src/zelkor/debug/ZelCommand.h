#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "zelkor/signals/ZelListener.h"

/// What a console command's words must read as: `{typeOf<int>(), typeOf<std::string>()}`.
using ZelTypes = std::vector<std::reference_wrapper<const ZelType>>;

/// A console command that code has registered.
struct ZelCommand {
    ZelListener function;
    std::optional<ZelTypes> types;  ///< None for a command that takes no arguments.
    std::string description;

    explicit operator bool() const { return static_cast<bool>(function); }

    /// Why the function cannot take the types; nothing when it can.
    std::optional<std::string> declarationError(const std::string& name) const;
    /// Why it cannot run with those words; nothing when it can.
    std::optional<std::string> argumentError(const std::string& name,
                                             std::span<const std::string> words) const;
    /// Its line in the list of commands.
    std::string listing(const std::string& name) const;
};
