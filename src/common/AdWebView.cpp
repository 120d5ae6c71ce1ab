/*
 * Owns one runtime web view from construction to disposal and passes load, stop and placement on
 * to it. An address without a host becomes an error event dispatched from a zero-delay timer.
 */
#include "common/AdWebView.h"

#include "common/AdPage.h"
#include "runtime/Runtime.h"
#include "runtime/net/ErrorEvent.h"
#include "runtime/net/WebView.h"
#include "runtime/net/WebViews.h"
#include "runtime/time/Timer.h"

namespace veltrana {

AdWebView::AdWebView() : view_(rt::Runtime::current().webViews().create()) {}

AdWebView::~AdWebView() { view_->dispose(); }

void AdWebView::load(const std::string& url) {
  unasked_.reset();
  if (AdPage::host(url).empty()) {
    // Ends an earlier load, which could otherwise still report after this address was refused.
    view_->stop();
    unasked_ = rt::setTimeout([this, url] { failUnasked(url); }, 0);
    return;
  }
  view_->loadURL(url);
}

void AdWebView::stop() {
  unasked_.reset();
  view_->stop();
}

void AdWebView::setViewPort(const rt::Rect& viewPort) { view_->setViewPort(viewPort); }

void AdWebView::failUnasked(const std::string& url) {
  unasked_.reset();
  rt::ErrorEvent error("no server to load " + url);
  view_->dispatchEvent(error);
}

}  // namespace veltrana
