#pragma once

#include <memory>
#include <string>

#include "runtime/display/EventDispatcher.h"
#include "runtime/display/Geom.h"
#include "runtime/net/WebViewBackend.h"

namespace rt {

// A native page laid over the stage at its viewport (stage coordinates; a viewport off the stage hides it).
// Events: COMPLETE when a page has loaded, ErrorEvent when a load fails, LocationChangeEvent LOCATION_CHANGING
// (preventDefault keeps the page where it is) and LOCATION_CHANGE when the page navigates.
// Made by WebViews::create().
class WebView : public EventDispatcher {
 public:
  WebView(std::weak_ptr<WebViewBackend> backend, WebViewId id);
  ~WebView() override;

  void setViewPort(const Rect& viewPort) { viewPort_ = viewPort; }
  const Rect& viewPort() const { return viewPort_; }
  void loadURL(std::string url);
  void stop();
  // Loads the current location again.
  void reload();
  // The title of the page shown: the last one loaded, kept while the next one loads.
  const std::string& title() const { return title_; }
  const std::string& location() const { return location_; }
  // True from COMPLETE until the next load begins.
  bool loaded() const { return loaded_; }
  // Closes the page for good: no more loads, no more events.
  void dispose();
  bool disposed() const { return disposed_; }
  WebViewId id() const { return id_; }

 private:
  friend class WebViews;
  void deliver(const PageReport& report);
  void onNavigating(const std::string& target);

  std::weak_ptr<WebViewBackend> backend_;
  WebViewId id_;
  Rect viewPort_;
  std::string title_;
  std::string location_;
  bool loaded_ = false;
  bool disposed_ = false;
};

}  // namespace rt
