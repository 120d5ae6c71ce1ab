/*
 * Answers a subscription with one event, a token or a status, sent from a zero-delay timer. The
 * timer is held in pending_, so resetting that pointer withdraws the answer.
 */
#include "runtime/system/RemoteNotifier.h"

#include "runtime/Runtime.h"
#include "runtime/system/RemoteNotificationEvent.h"
#include "runtime/system/System.h"
#include "runtime/time/Timer.h"

namespace rt {

RemoteNotifier::RemoteNotifier() = default;

RemoteNotifier::~RemoteNotifier() = default;

bool RemoteNotifier::supported() { return Runtime::exists() && Runtime::current().system().isIOS(); }

void RemoteNotifier::subscribe() {
  // The callback captures a bare `this`, so its timer is held by the notifier itself.
  pending_ = setTimeout([this] { answer(); }, 0);
}

void RemoteNotifier::unsubscribe() { pending_.reset(); }

void RemoteNotifier::answer() {
  pending_.reset();
  const System& system = Runtime::current().system();
  // An iOS system without a token source also yields an empty token and is answered "denied".
  const std::string token = supported() && system.pushTokenSource ? system.pushTokenSource() : std::string();
  if (token.empty()) {
    RemoteNotificationEvent status(RemoteNotificationEvent::STATUS);
    status.code = supported() ? "denied" : "unsupported";
    dispatchEvent(status);
    return;
  }
  RemoteNotificationEvent arrived(RemoteNotificationEvent::TOKEN);
  arrived.token = token;
  dispatchEvent(arrived);
}

}  // namespace rt
