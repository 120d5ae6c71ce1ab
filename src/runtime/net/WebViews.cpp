/*
 * Hands out views with rising ids and, on each poll, routes the backend's reports to them by id.
 * The registry owns the backend but holds the views weakly, so whoever asked for a view keeps it
 * alive.
 */
#include "runtime/net/WebViews.h"

#include <algorithm>

#include "runtime/net/NullWebViewBackend.h"

namespace rt {

WebViews::WebViews(std::unique_ptr<WebViewBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullWebViewBackend>()) {}

WebViews::~WebViews() = default;

std::shared_ptr<WebView> WebViews::create() {
  forgetDead();
  auto view = std::make_shared<WebView>(backend_, nextId_++);
  views_.push_back(view);
  return view;
}

std::vector<std::shared_ptr<WebView>> WebViews::views() const {
  std::vector<std::shared_ptr<WebView>> live;
  for (const auto& weak : views_)
    if (auto view = weak.lock(); view && !view->disposed()) live.push_back(std::move(view));
  return live;
}

void WebViews::poll() {
  // The reports are taken out as a batch before any handler runs; one whose view has gone finds no
  // receiver and is dropped.
  for (const PageReport& report : backend_->takeReports())
    if (auto view = find(report.view)) view->deliver(report);
  forgetDead();
}

std::shared_ptr<WebView> WebViews::find(WebViewId id) const {
  for (const auto& weak : views_)
    if (auto view = weak.lock(); view && view->id() == id) return view;
  return nullptr;
}

void WebViews::forgetDead() {
  std::erase_if(views_, [](const auto& weak) { return weak.expired(); });
}

}  // namespace rt
