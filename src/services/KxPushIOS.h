#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/EventDispatcher.h"

namespace rt {
class HTTPStatusEvent;
class RemoteNotificationEvent;
class RemoteNotifier;
class SharedObject;
class URLLoader;
}  // namespace rt

namespace veltrana {

// Push registration on iOS: subscribes to remote notifications and sends the device token, with the push
// application id, the client id and the build's push environment, to the push server. A token marks
// `pushYes`, the server's status 200 marks `pushComp` in the save object. Notifications are not acted upon.
// Make it with std::make_shared.
class KxPushIOS : public rt::EventDispatcher {
 public:
  static constexpr long long REGIST_INTERVAL_SEC = 60;

  KxPushIOS(std::string app_id, std::string client_id, std::string domain, rt::SharedObject& so);
  ~KxPushIOS() override;

  // Subscribes, unless the last accepted call is less than a minute old.
  void _regist();

  std::string app_id;
  std::string client_id;
  std::string domain;
  rt::SharedObject& so;
  // "production" or "development"; empty when the descriptor names neither.
  std::string apn_div;
  // Seconds since 1970 of the last accepted _regist.
  long long regDate = 0;
  // Diagnostic lines; the game attaches none.
  std::function<void(std::string_view)> log;

  // The push environment a descriptor declares outside its comments; empty when it names neither.
  static std::string environmentOf(std::string_view descriptor);

 private:
  void trace(std::string_view line) const;
  void onToken(rt::RemoteNotificationEvent& event);
  void onNotification(rt::RemoteNotificationEvent& event);
  void onStatus(rt::RemoteNotificationEvent& event);
  void onHttpStatus(rt::HTTPStatusEvent& event);

  std::shared_ptr<rt::RemoteNotifier> subscriber_;
  std::shared_ptr<rt::URLLoader> request_;
};

}  // namespace veltrana
