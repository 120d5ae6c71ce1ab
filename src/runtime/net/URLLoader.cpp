/*
 * Runs one request at a time through Http and turns its answer into events. The id in request_
 * ties the two together: a delivery with another id is dropped, so a cancelled or replaced request
 * stays silent.
 */
#include "runtime/net/URLLoader.h"

#include <iostream>

#include "runtime/Runtime.h"
#include "runtime/net/HTTPStatusEvent.h"
#include "runtime/net/IOErrorEvent.h"

namespace rt {

URLLoader::URLLoader() : URLLoader(Runtime::current().http()) {}

URLLoader::URLLoader(Http& http) : http_(&http), httpLife_(http.lifeToken()) {}

URLLoader::~URLLoader() { close(); }

void URLLoader::load(std::string url) {
  close();
  if (httpLife_.expired()) {
    static bool reported = false;
    if (!reported) std::cerr << "http: shut down, not requested: " << url << '\n';
    reported = true;
    return;
  }
  request_ = http_->start(*this, std::move(url));
}

void URLLoader::close() {
  // http_ is a plain pointer, so it may be used only while the life token shows that the Http
  // still exists.
  if (request_ && !httpLife_.expired()) http_->cancel(request_);
  request_ = 0;
}

void URLLoader::deliverResponse(RequestId id, int status, std::string body, std::string location) {
  if (id != request_) return;
  data_ = std::move(body);
  location_ = std::move(location);
  HTTPStatusEvent statusEvent(status);
  dispatchEvent(statusEvent);
  if (id != request_) return;  // the status handler closed or reused the loader
  // Cleared before COMPLETE goes out, so a handler can call load() again and keep its new id.
  request_ = 0;
  Event complete(Event::COMPLETE);
  dispatchEvent(complete);
}

void URLLoader::deliverFailure(RequestId id, std::string why) {
  if (id != request_) return;
  request_ = 0;
  IOErrorEvent error(std::move(why));
  dispatchEvent(error);
}

}  // namespace rt
