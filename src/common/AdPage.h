#pragma once

#include <string>
#include <string_view>

namespace veltrana {

// What every ad view knows of its pages and their addresses: when a page counts as failed, the cache-buster
// of each load, and which navigations of a page are taps that belong in the system browser.
class AdPage {
 public:
  // The ad network the ad pages come from; its pages may move about inside an ad view.
  static constexpr std::string_view AD_NETWORK_DOMAIN = "adnetwork.example";
  // The ad network's top page: taps that lead there go to the browser like any other.
  static constexpr std::string_view AD_NETWORK_TOP_HOST = "www.adnetwork.example";

  // Error pages and blank pages: an empty title, or one holding "404", "Not" or "页面".
  static bool titleFails(std::string_view title);
  // `url` + "&xram=" + 1 to 1000, so that no cache answers for the server.
  static std::string withCacheBuster(std::string_view url);
  // `url` cut before its first "&xram=" (not at its very start).
  static std::string_view withoutCacheBuster(std::string_view url);
  // The host of an address, lower case, without user, port or a final dot; empty when it names none.
  static std::string host(std::string_view url);
  static bool onAdNetwork(std::string_view url);
  static bool isAdNetworkTop(std::string_view url);
  // A navigation of a view that shows, fully loaded, the page of its own last load (`adUrlRam`, made from
  // `adUrl`) to somewhere else: the player tapped the ad.
  static bool isAdTap(std::string_view current, std::string_view target, std::string_view adUrl,
                      std::string_view adUrlRam, bool complete);
  // Opens a tapped ad in the system browser; only web addresses are handed over.
  static void openOutside(std::string_view target);
};

}  // namespace veltrana
