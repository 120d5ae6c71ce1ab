/*
 * Registers the device for push messages in steps that follow one another through events. The
 * constructor finds the push environment in the application descriptor and makes the notifier only
 * if there is one. _regist then subscribes, onToken sends the token to the server in a GET query,
 * and onHttpStatus records a status of 200. Each mark is flushed to the save object as soon as its
 * step is reached, so pushYes can stand there without pushComp.
 */
#include "services/KxPushIOS.h"

#include <cmath>

#include "runtime/Runtime.h"
#include "runtime/net/HTTPStatusEvent.h"
#include "runtime/net/IOErrorEvent.h"
#include "runtime/net/QueryString.h"
#include "runtime/net/URLLoader.h"
#include "runtime/store/SharedObject.h"
#include "runtime/system/RemoteNotificationEvent.h"
#include "runtime/system/RemoteNotifier.h"
#include "runtime/system/System.h"

namespace veltrana {

namespace {

using Note = rt::RemoteNotificationEvent;

// part must not be empty: an empty one is found at every position and the loop would not end.
void eraseAll(std::string& text, std::string_view part) {
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

void eraseFirst(std::string& text, std::string_view part) {
  if (const std::size_t at = text.find(part); at != std::string::npos) text.erase(at, part.size());
}

// Found after the very first character, as the descriptor's own entries always are.
bool declares(const std::string& text, std::string_view entry) {
  const std::size_t at = text.find(entry);
  return at != std::string::npos && at > 0;
}

}  // namespace

KxPushIOS::KxPushIOS(std::string appId, std::string clientId, std::string server, rt::SharedObject& saveObject)
    : app_id(std::move(appId)), client_id(std::move(clientId)), domain(std::move(server)), so(saveObject) {
  apn_div = environmentOf(rt::Runtime::current().system().applicationDescriptor);
  if (apn_div.empty()) {
    trace("ERROR:app.xml");
    return;
  }
  subscriber_ = std::make_shared<rt::RemoteNotifier>();
  subscriber_->addEventListener(Note::TOKEN, this, &KxPushIOS::onToken);
  subscriber_->addEventListener(Note::NOTIFICATION, this, &KxPushIOS::onNotification);
  subscriber_->addEventListener(Note::STATUS, this, &KxPushIOS::onStatus);
}

KxPushIOS::~KxPushIOS() = default;

std::string KxPushIOS::environmentOf(std::string_view descriptor) {
  std::string text(descriptor);
  // Blanks go first, so that a comment with spaces or line breaks inside its marks shrinks to the
  // exact text that eraseFirst looks for. The last one is the full-width space, which can take
  // several bytes and so is removed as a string.
  for (std::string_view blank : {"\n", "\r", "\t", " ", "\u3000"}) eraseAll(text, blank);
  eraseFirst(text, "<!--<string>development</string>-->");
  eraseFirst(text, "<!--<string>production</string>-->");
  // Production is looked for first and wins if both entries remain.
  if (declares(text, "<string>production</string>")) return "production";
  if (declares(text, "<string>development</string>")) return "development";
  return {};
}

void KxPushIOS::_regist() {
  if (!subscriber_) return;
  // The clock gives milliseconds, regDate holds whole seconds: after a call accepted at second
  // 1000, one at 1059 is refused and one at 1060 goes through.
  const auto now = static_cast<long long>(std::floor(rt::Runtime::current().clock().now() / 1000));
  if (now - regDate < REGIST_INTERVAL_SEC) return trace("regist: asked again within a minute");
  // Set before the support check, so a call that ends there also starts the minute.
  regDate = now;
  if (!rt::RemoteNotifier::supported()) return trace("regist: no notification style supported");
  subscriber_->subscribe();
}

void KxPushIOS::trace(std::string_view line) const {
  if (log) log(line);
}

void KxPushIOS::onToken(Note& event) {
  so.set("pushYes", 1);
  so.flush();
  if (domain.empty()) return trace("token: no push server to send it to");
  // The loader and its listeners are made once and serve later tokens too; adding them for each
  // token would handle one answer several times.
  if (!request_) {
    request_ = std::make_shared<rt::URLLoader>();
    request_->addEventListener(rt::HTTPStatusEvent::HTTP_STATUS, this, &KxPushIOS::onHttpStatus);
    request_->addEventListener(
        rt::Event::COMPLETE, [this](rt::Event&) { trace("regist: complete"); }, this);
    request_->addEventListener(
        rt::IOErrorEvent::IO_ERROR, [this](rt::Event&) { trace("regist: io error"); }, this);
  }
  const std::string query = rt::QueryString()
                                .add("registration_id", event.token)
                                .add("app_id", app_id)
                                .add("client_id", client_id)
                                .add("apn_div", apn_div)
                                .str();
  request_->load("http://" + domain + "/APN/regist.php?" + query);
}

void KxPushIOS::onNotification(Note& event) {
  trace("notification: " + event.type());
  for (const auto& [key, value] : event.data) trace(key + ": " + value);
}

void KxPushIOS::onStatus(Note& event) { trace("status: " + event.code); }

void KxPushIOS::onHttpStatus(rt::HTTPStatusEvent& event) {
  if (event.status != 200) return trace("regist: status " + std::to_string(event.status));
  so.set("pushComp", 1);
  so.flush();
}

}  // namespace veltrana
