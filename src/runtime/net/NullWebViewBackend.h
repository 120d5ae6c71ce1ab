#pragma once

#include <vector>

#include "runtime/net/WebViewBackend.h"

namespace rt {

// No pages at all: every load fails, so a run without a page renderer shows no ads.
class NullWebViewBackend : public WebViewBackend {
 public:
  void load(WebViewId view, const std::string& url) override;
  void stop(WebViewId view) override;
  void allow(WebViewId, const std::string&) override {}
  void close(WebViewId view) override;
  std::vector<PageReport> takeReports() override;

 private:
  std::vector<PageReport> reports_;
};

}  // namespace rt
