#pragma once
// The base addresses of the program's web pages and of its update server. They are settings:
// the defaults below are this program's own, and the settings may replace them. Only https
// addresses are ever opened or downloaded from; anything else is refused where it is used.
#include <string>

struct WebAddresses {
  // The manual and download pages live under this address, e.g. <SiteBase>/en/stahnout/manuals.
  std::string SiteBase = "https://www.pelmox.example";
  // The update description is fetched from <UpdateBase>/zdroj/patch.xml.
  std::string UpdateBase = "https://update.pelmox.example";
};

// The pages the Help and Device menus open.
enum class WebPage { Manuals, Upload };

// The full address of a page for an interface language (0 English, 1 German, 2 Czech). German
// readers get the English pages: the site has no German ones. A language outside 0..2 counts as
// English, and a trailing "/" of the base is dropped so the address never holds "//".
std::string WebPageAddress(const std::string& siteBase, WebPage page, int language);

// The text shown when a page could not be opened: "<failure text> <address> !" in the language.
std::string WebLinkFailureText(const std::string& address, int language);
