#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

/// What colours a line of the console: "error", "data", "result", a colour as 0xRRGGBB, or nothing. Any other
/// name or number is white.
struct ZelLogKind {
    static constexpr std::uint32_t WHITE = 0xFFFFFF;

    ZelLogKind() = default;
    ZelLogKind(std::integral auto rgb) : color(std::in_range<std::uint32_t>(rgb) ? rgb : WHITE) {}
    ZelLogKind(const char* name) : ZelLogKind(std::string_view(name)) {}
    ZelLogKind(std::string_view name)
        : color(name == "error"    ? 0xD65558
                : name == "data"   ? 0x7EA460
                : name == "result" ? 0xF1E590
                                   : WHITE) {}

    std::optional<std::uint32_t> color;
};
