#pragma once

#include <memory>
#include <vector>

#include "runtime/net/WebView.h"
#include "runtime/net/WebViewBackend.h"

namespace rt {

// Every web view of the run, on one backend. poll() turns the backend's reports into events on the views.
class WebViews {
 public:
  // No backend: pages that fail to load.
  explicit WebViews(std::unique_ptr<WebViewBackend> backend);
  ~WebViews();
  WebViews(const WebViews&) = delete;
  WebViews& operator=(const WebViews&) = delete;

  std::shared_ptr<WebView> create();
  // Views alive and not disposed, oldest first: what the front end draws.
  std::vector<std::shared_ptr<WebView>> views() const;
  void poll();

 private:
  std::shared_ptr<WebView> find(WebViewId id) const;
  void forgetDead();

  std::shared_ptr<WebViewBackend> backend_;
  std::vector<std::weak_ptr<WebView>> views_;
  WebViewId nextId_ = 1;
};

}  // namespace rt
