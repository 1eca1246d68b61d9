/*
 * Builds page addresses and link failure texts by joining strings; an out-of-range language
 * becomes 0 in both, and checking for https is left to the caller.
 */
#include "mainwindow/WebAddresses.h"

#include <array>

namespace {
// Drops trailing slashes so that base + "/en/..." never reads "https://host//en/...".
std::string TrimBase(const std::string& base) {
  std::string out = base;
  while (!out.empty() && out.back() == '/') out.pop_back();
  return out;
}

int ClampLanguage(int language) {
  return language >= 0 && language <= 2 ? language : 0;
}
}  // namespace

std::string WebPageAddress(const std::string& siteBase, WebPage page, int language) {
  const char* country = ClampLanguage(language) == 2 ? "/cz" : "/en";
  // A page added to WebPage would get the upload path until it has its own case here.
  const char* path = page == WebPage::Manuals ? "/stahnout/manuals" : "/stahnout/upload";
  return TrimBase(siteBase) + country + path;
}

std::string WebLinkFailureText(const std::string& address, int language) {
  static const std::array<const char*, 3> kText = {"Error by opening www link",
                                                   "Fehler beim öffnen der www Link",
                                                   "Chyba při otevírání www odkazu"};
  // Clamping keeps the index inside the three texts, which stand in language-number order.
  return std::string(kText[ClampLanguage(language)]) + " " + address + " !";
}
