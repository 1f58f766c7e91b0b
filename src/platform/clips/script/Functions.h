#pragma once

#include <string_view>

namespace platform::clips {

/// A function of up to three numbers that braces may call.
struct Function {
    std::string_view name;
    int arity;
    double (*apply)(double, double, double);

    /// Throws a `Mistake` for an unknown name.
    static const Function& named(std::string_view name);
};

/// Maps the share of the time between two keyframes to the share of the way.
using Ease = double (*)(double);

/// Throws a `Mistake` for an unknown name.
Ease easeNamed(std::string_view name);

}  // namespace platform::clips
