#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rt {

using WebViewId = std::uint64_t;

// What happened in a page since the backend was last asked.
struct PageReport {
  enum class Kind {
    Loaded,      // the page finished loading: title, location
    Failed,      // the load failed: error
    Navigating,  // the page wants to go to location; it waits for allow()
    Navigated,   // the page is now at location
  };
  WebViewId view = 0;
  Kind kind = Kind::Loaded;
  std::string location;
  std::string title;
  std::string error;
};

// Renders pages for every web view of the run. Everything is asynchronous: results come back from takeReports(),
// which the registry calls once per frame.
class WebViewBackend {
 public:
  virtual ~WebViewBackend() = default;
  virtual void load(WebViewId view, const std::string& url) = 0;
  virtual void stop(WebViewId view) = 0;
  // The game let a navigation the page asked for go ahead.
  virtual void allow(WebViewId view, const std::string& url) = 0;
  // The view is gone; nothing more is reported for it.
  virtual void close(WebViewId view) = 0;
  virtual std::vector<PageReport> takeReports() = 0;
};

}  // namespace rt
