/*
 * Builds the addresses behind the game's links and hands them to the platform to open. A portal
 * link carries the domain the game was loaded from, percent-encoded, while the store's goes out as
 * set.
 */
#include "com/shell/links.h"

#include "com/shell/Main.h"
#include "platform/Platform.h"

namespace {

std::string percentEncoded(std::string_view text) {
    constexpr std::string_view UNRESERVED =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view HEX = "0123456789ABCDEF";

    std::string encoded;
    for (const char letter : text) {
        // Unsigned, because a negative char would give an index outside HEX.
        const auto byte = static_cast<unsigned char>(letter);
        if (UNRESERVED.find(letter) != std::string_view::npos) {
            encoded += letter;
        } else {
            // A space is 32: 32 / 16 = 2 and 32 % 16 = 0, so it becomes %20.
            encoded += {'%', HEX[byte / 16], HEX[byte % 16]};
        }
    }
    return encoded;
}

void open(const std::string& address) {
    if (!address.empty()) platform::Platform::current().openUrl(address);
}

}  // namespace

std::string domainOf(std::string_view address) {
    if (const auto scheme = address.find("://"); scheme != std::string_view::npos)
        address.remove_prefix(scheme + 3);
    const std::string_view host = address.substr(0, address.find('/'));

    const auto lastDot = host.rfind('.');
    // For a.b.c the last dot is at 3 and the one before at 1, leaving b.c; a host with fewer than
    // two dots is kept whole.
    const auto dotBefore = lastDot == std::string_view::npos ? lastDot : host.substr(0, lastDot).rfind('.');
    return std::string(dotBefore == std::string_view::npos ? host : host.substr(dotBefore + 1));
}

std::string campaignLink(std::string_view page, std::string_view domain, std::string_view medium) {
    if (page.empty()) return {};
    return std::string(page) + "?utm_source=" + percentEncoded(domain) +
           "&utm_medium=" + std::string(medium) + "&utm_campaign=Gravenfall";
}

void openPortalPage(std::string_view medium) {
    open(campaignLink(portalPage(), Main::getInstance()->curDomain, medium));
}

void openStorePage() {
    open(std::string(storePage()));
}
