#pragma once

#include <string>

/// What the links open in these tests, in the place of the build's settings: nothing, but while one of these
/// lives.
struct Pages {
    static inline std::string portal, store;

    Pages(std::string portalPage, std::string storePage) {
        portal = std::move(portalPage);
        store = std::move(storePage);
    }
    ~Pages() { portal = store = ""; }
    Pages(const Pages&) = delete;
    Pages& operator=(const Pages&) = delete;
};
