/*
 * Lends views of the strings in `Pages`, valid while those stay unchanged.
 */
#include "shell/Pages.h"

#include "com/shell/links.h"

std::string_view portalPage() {
    return Pages::portal;
}

std::string_view storePage() {
    return Pages::store;
}
