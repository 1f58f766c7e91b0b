#pragma once

#include <string>
#include <string_view>

/// The last two labels of the address's host; whatever the text, it gives some domain, if only an empty one.
std::string domainOf(std::string_view address);

/// The page with the campaign's parameters; empty when the page is.
std::string campaignLink(std::string_view page, std::string_view domain, std::string_view medium);

/// The addresses set for the build, from a unit of their own, which a test may replace with its own.
std::string_view portalPage();
std::string_view storePage();

/// Both open nothing while their address is not set.
void openPortalPage(std::string_view medium);
void openStorePage();
