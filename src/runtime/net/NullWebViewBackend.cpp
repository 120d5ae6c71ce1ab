/*
 * Answers each load with a queued Failed report that waits for takeReports() to hand it over and
 * empty the queue; stop() and close() remove a view's waiting reports.
 */
#include "runtime/net/NullWebViewBackend.h"

#include <utility>

namespace rt {

void NullWebViewBackend::load(WebViewId view, const std::string& url) {
  reports_.push_back({view, PageReport::Kind::Failed, url, {}, "no page renderer: " + url});
}

// A stopped load reports nothing.
void NullWebViewBackend::stop(WebViewId view) { close(view); }

void NullWebViewBackend::close(WebViewId view) {
  std::erase_if(reports_, [view](const PageReport& r) { return r.view == view; });
}

std::vector<PageReport> NullWebViewBackend::takeReports() { return std::exchange(reports_, {}); }

}  // namespace rt
