/*
 * Judges pages by title and addresses by plain string work. The views load what withCacheBuster
 * returns and keep that string, and isAdTap later compares it with the view's location to tell a
 * tap from the page's own loading. Host checks go through host(), which normalises the name first,
 * so that case, port and user part do not affect the comparison.
 */
#include "common/AdPage.h"

#include <algorithm>

#include "common/MyUtil.h"
#include "runtime/net/WebAddress.h"

namespace veltrana {

namespace {

constexpr std::string_view kCacheBuster = "&xram=";

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// "user@host:port" less the user and the port; "[v6]" keeps its brackets.
std::string_view hostOfAuthority(std::string_view authority) {
  if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  // "[::1]:8080" gives "[::1]"; without a closing bracket find returns npos, npos + 1 wraps to 0
  // and the host is empty.
  if (authority.starts_with('[')) return authority.substr(0, authority.find(']') + 1);
  return authority.substr(0, authority.find(':'));
}

}  // namespace

bool AdPage::titleFails(std::string_view title) {
  constexpr std::string_view markers[] = {"404", "Not", "页面"};
  // The search is case-sensitive and matches inside words: "Notes" fails, "notes" passes.
  return title.empty() || std::any_of(std::begin(markers), std::end(markers),
                                      [title](std::string_view m) { return title.find(m) != std::string_view::npos; });
}

std::string AdPage::withCacheBuster(std::string_view url) {
  return std::string(url) + std::string(kCacheBuster) + std::to_string(MyUtil::xGetRandom(1, 1000));
}

std::string_view AdPage::withoutCacheBuster(std::string_view url) {
  const std::size_t at = url.find(kCacheBuster);
  return at == std::string_view::npos || at == 0 ? url : url.substr(0, at);
}

std::string AdPage::host(std::string_view url) {
  const std::size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) return {};
  std::string_view authority = url.substr(scheme + 3);
  // Browsers end the authority at a backslash too.
  authority = authority.substr(0, authority.find_first_of("/?#\\"));
  std::string name(hostOfAuthority(authority));
  if (name.ends_with('.')) name.pop_back();
  std::transform(name.begin(), name.end(), name.begin(), lowerAscii);
  return name;
}

bool AdPage::onAdNetwork(std::string_view url) {
  const std::string name = host(url);
  // The added dot admits subdomains only, not a longer name that merely ends in the same letters.
  return name == AD_NETWORK_DOMAIN || name.ends_with("." + std::string(AD_NETWORK_DOMAIN));
}

bool AdPage::isAdNetworkTop(std::string_view url) { return rt::isWebAddress(url) && host(url) == AD_NETWORK_TOP_HOST; }

bool AdPage::isAdTap(std::string_view current, std::string_view target, std::string_view adUrl,
                     std::string_view adUrlRam, bool complete) {
  const std::string_view page = withoutCacheBuster(current);
  // A move from the loaded address to its form without the suffix is no tap, nor is a reload of
  // the same address.
  return page == adUrl && current != target && page != target && complete && current == adUrlRam;
}

void AdPage::openOutside(std::string_view target) {
  if (rt::isWebAddress(target)) MyUtil::webOpen(target);
}

}  // namespace veltrana
