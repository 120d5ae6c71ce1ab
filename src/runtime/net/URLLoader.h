#pragma once

#include <memory>
#include <string>

#include "runtime/display/EventDispatcher.h"
#include "runtime/net/Http.h"

namespace rt {

// One GET request at a time. A response of any status gives HTTPStatusEvent then COMPLETE; no answer gives
// IOErrorEvent. Make it with rt::make: events are delivered to a loader held strongly.
class URLLoader : public EventDispatcher {
 public:
  // Sends through the running Runtime's Http.
  URLLoader();
  explicit URLLoader(Http& http);
  ~URLLoader() override;

  // Starts a GET, cancelling the one before.
  void load(std::string url);
  // Cancels the request; no events come afterwards.
  void close();
  // The body of the last response.
  const std::string& data() const { return data_; }
  // Where the last response came from, after redirects.
  const std::string& location() const { return location_; }

 private:
  friend class Http;
  void deliverResponse(RequestId id, int status, std::string body, std::string location);
  void deliverFailure(RequestId id, std::string why);

  Http* http_;
  std::weak_ptr<const void> httpLife_;
  RequestId request_ = 0;  // the request whose events may still come; 0 when none
  std::string data_;
  std::string location_;
};

}  // namespace rt
