#pragma once

#include <memory>
#include <string>

#include "runtime/display/Geom.h"

namespace rt {
class Timer;
class WebView;
}  // namespace rt

namespace veltrana {

// The web view of an ad, on the stage for the whole run. An address that names no server (the app server is
// not set) is never asked for: it fails like any other load, as an error event on the next tick, so that no
// failure handler runs inside the call that began the load.
class AdWebView {
 public:
  AdWebView();
  ~AdWebView();
  AdWebView(const AdWebView&) = delete;
  AdWebView& operator=(const AdWebView&) = delete;

  rt::WebView& view() const { return *view_; }
  void load(const std::string& url);
  // Ends the load in progress; it reports nothing more.
  void stop();
  void setViewPort(const rt::Rect& viewPort);

 private:
  void failUnasked(const std::string& url);

  std::shared_ptr<rt::WebView> view_;
  std::shared_ptr<rt::Timer> unasked_;
};

}  // namespace veltrana
