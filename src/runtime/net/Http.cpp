#include "runtime/net/Http.h"

#include <curl/curl.h>

#include <iostream>

#include "runtime/net/URLLoader.h"
#include "runtime/net/WebAddress.h"

namespace rt {

// One request. Owns its easy handle while it is attached to the multi handle.
struct Http::Transfer {
  Transfer(CURLM* owner, RequestId request, URLLoader& target, std::string address)
      : multi(owner), id(request), loader(&target), url(std::move(address)) {}
  ~Transfer() {
    if (!easy) return;
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  CURLM* multi;
  RequestId id;
  URLLoader* loader;  // a loader cancels its request when it dies, so this stays valid
  std::string url;
  CURL* easy = nullptr;
  std::string body;
  bool tooLarge = false;
  char curlError[CURL_ERROR_SIZE] = {};
  bool done = false;
  std::string failure;  // why it got no answer, once done
};

// Counted after decoding, so a small compressed answer cannot grow without end either.
std::size_t Http::receive(char* data, std::size_t size, std::size_t count, void* transfer) {
  auto& t = *static_cast<Transfer*>(transfer);
  if (t.body.size() + size * count > kMaxBodyBytes) {
    t.tooLarge = true;
    return 0;  // ends the transfer as failed
  }
  t.body.append(data, size * count);
  return size * count;
}

Http::Http() : life_(std::make_shared<char>(0)) {
  [[maybe_unused]] static const CURLcode globalInit = curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
  if (!multi_) std::cerr << "http: cannot set up curl; every request will fail\n";
}

Http::~Http() {
  transfers_.clear();  // easy handles leave the multi handle before it goes
  if (multi_) curl_multi_cleanup(multi_);
}

void Http::setTimeout(long ms) {
  if (ms > 0) {
    timeoutMs_ = ms;
    return;
  }
  static bool reported = false;
  if (!reported) std::cerr << "http: timeout " << ms << " ms ignored, it must be above 0\n";
  reported = true;
}

RequestId Http::start(URLLoader& loader, std::string url) {
  sent_.push_back(url);
  const RequestId id = nextId_++;
  auto transfer = std::make_unique<Transfer>(multi_, id, loader, std::move(url));
  transfer->failure = startTransfer(*transfer);
  transfer->done = !transfer->failure.empty();
  transfers_.emplace(id, std::move(transfer));
  return id;
}

std::string Http::startTransfer(Transfer& t) {
  if (!isWebAddress(t.url)) return "only http and https addresses are fetched: " + t.url;
  if (!multi_ || !(t.easy = curl_easy_init())) return "cannot start a request for " + t.url;
  curl_easy_setopt(t.easy, CURLOPT_URL, t.url.c_str());
  curl_easy_setopt(t.easy, CURLOPT_PRIVATE, &t);
  curl_easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, receive);
  curl_easy_setopt(t.easy, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(t.easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
  curl_easy_setopt(t.easy, CURLOPT_ERRORBUFFER, t.curlError);
  curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, timeoutMs_);
  curl_easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);  // no alarm signals for name lookups
  // A cancelled transfer leaves its name lookup behind instead of waiting for it on the frame thread.
  curl_easy_setopt(t.easy, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(t.easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(t.easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(t.easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(t.easy, CURLOPT_ACCEPT_ENCODING, "");
  if (curl_multi_add_handle(multi_, t.easy) == CURLM_OK) return {};
  curl_easy_cleanup(t.easy);
  t.easy = nullptr;
  return "cannot start a request for " + t.url;
}

void Http::cancel(RequestId id) { transfers_.erase(id); }

void Http::poll() {
  if (multi_) {
    int running = 0;
    curl_multi_perform(multi_, &running);
    markFinished();
  }
  std::vector<RequestId> finished;
  for (const auto& [id, transfer] : transfers_)
    if (transfer->done) finished.push_back(id);
  for (RequestId id : finished) deliver(id);
}

void Http::markFinished() {
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
    t->done = true;
    const CURLcode result = message->data.result;
    if (result == CURLE_OK) continue;
    if (t->tooLarge || result == CURLE_FILESIZE_EXCEEDED)
      t->failure = "answer larger than " + std::to_string(kMaxBodyBytes) + " bytes";
    else
      t->failure = t->curlError[0] ? t->curlError : curl_easy_strerror(result);
    t->failure += ": " + t->url;
  }
}

void Http::deliver(RequestId id) {
  auto found = transfers_.find(id);
  if (found == transfers_.end()) return;  // an earlier handler of this poll cancelled it
  std::unique_ptr<Transfer> t = std::move(found->second);
  transfers_.erase(found);
  long status = 0;
  const char* effective = nullptr;
  if (t->failure.empty()) {
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(t->easy, CURLINFO_EFFECTIVE_URL, &effective);
  }
  std::string location = effective ? effective : t->url;
  URLLoader& loader = *t->loader;
  std::string body = std::move(t->body);
  std::string failure = std::move(t->failure);
  t.reset();
  const auto keep = loader.weak_from_this().lock();
  if (failure.empty())
    loader.deliverResponse(id, static_cast<int>(status), std::move(body), std::move(location));
  else
    loader.deliverFailure(id, std::move(failure));
}

}  // namespace rt
