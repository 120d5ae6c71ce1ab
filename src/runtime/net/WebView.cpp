/*
 * Passes a view's calls on to the backend and turns the backend's reports into events for
 * listeners. The backend is held weakly and locked for each call, so a view may outlive it and its
 * calls then do nothing there. Once disposed, a view ignores further loads and reports.
 */
#include "runtime/net/WebView.h"

#include <iostream>

#include "runtime/net/ErrorEvent.h"
#include "runtime/net/LocationChangeEvent.h"

namespace rt {

WebView::WebView(std::weak_ptr<WebViewBackend> backend, WebViewId id) : backend_(std::move(backend)), id_(id) {}

WebView::~WebView() { dispose(); }

void WebView::loadURL(std::string url) {
  if (disposed_) {
    static bool reported = false;
    if (!reported) std::cerr << "web view: load after dispose ignored: " << url << '\n';
    reported = true;
    return;
  }
  // The page shown stays in view, title and all, until the next one has loaded, as a native view keeps it.
  loaded_ = false;
  // Set at once, so location() gives the requested address while the page is still loading, and
  // reload() can retry it after a failure.
  location_ = std::move(url);
  if (auto backend = backend_.lock()) backend->load(id_, location_);
}

void WebView::stop() {
  if (auto backend = backend_.lock(); backend && !disposed_) backend->stop(id_);
}

void WebView::reload() {
  if (!location_.empty()) loadURL(location_);
}

void WebView::dispose() {
  if (disposed_) return;
  disposed_ = true;
  loaded_ = false;
  viewPort_ = {};
  if (auto backend = backend_.lock()) backend->close(id_);
}

void WebView::deliver(const PageReport& report) {
  if (disposed_) return;
  switch (report.kind) {
    case PageReport::Kind::Loaded: {
      loaded_ = true;
      title_ = report.title;
      // A report without an address leaves the requested one in place.
      if (!report.location.empty()) location_ = report.location;
      Event complete(Event::COMPLETE);
      dispatchEvent(complete);
      break;
    }
    case PageReport::Kind::Failed: {
      loaded_ = false;
      ErrorEvent error(report.error);
      dispatchEvent(error);
      break;
    }
    case PageReport::Kind::Navigating:
      onNavigating(report.location);
      break;
    case PageReport::Kind::Navigated: {
      // Updated before the event goes out, so a handler sees the new address in the view too.
      location_ = report.location;
      LocationChangeEvent changed(LocationChangeEvent::LOCATION_CHANGE, location_);
      dispatchEvent(changed);
      break;
    }
  }
}

void WebView::onNavigating(const std::string& target) {
  LocationChangeEvent changing(LocationChangeEvent::LOCATION_CHANGING, target);
  const bool goOn = dispatchEvent(changing);
  // The handler may have disposed the view, so disposed_ is read after the dispatch.
  if (auto backend = backend_.lock(); backend && goOn && !disposed_) backend->allow(id_, target);
}

}  // namespace rt
