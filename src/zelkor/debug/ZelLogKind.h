#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// What colours a line of the console: "error", "data", "result", a colour as 0xRRGGBB, or nothing.
struct ZelLogKind {
    ZelLogKind() = default;
    ZelLogKind(std::uint32_t rgb) : color(rgb) {}
    ZelLogKind(const char* name) : ZelLogKind(std::string_view(name)) {}
    ZelLogKind(std::string_view name)
        : color(name == "error"    ? 0xD65558
                : name == "data"   ? 0x7EA460
                : name == "result" ? 0xF1E590
                                   : 0xFFFFFF) {}

    std::optional<std::uint32_t> color;
};
