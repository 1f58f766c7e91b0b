/*
 * Answers with the portal and store addresses held in the build's settings.
 */
#include "Settings.h"
#include "com/shell/links.h"

std::string_view portalPage() {
    return settings::PORTAL_PAGE;
}

std::string_view storePage() {
    return settings::STORE_PAGE;
}
