#include "runtime/net/Http.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <string_view>

#include "runtime/net/CurlLibrary.h"
#include "runtime/net/GzipDecoder.h"
#include "runtime/net/URLLoader.h"
#include "runtime/net/WebAddress.h"

namespace rt {

// One request. Owns its easy handle while it is attached to the multi handle.
struct Http::Transfer {
  Transfer(RequestId request, URLLoader& target, std::string address, long timeout)
      : id(request),
        loader(&target),
        url(std::move(address)),
        timeoutMs(timeout),
        deadline(Clock::now() + std::chrono::milliseconds(timeout)) {}
  ~Transfer() {
    if (!easy) return;
    const CurlLibrary& curl = *CurlLibrary::get();  // loaded, as there is a handle
    curl.multiRemoveHandle(multi, easy);
    curl.easyCleanup(easy);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  CURLM* multi = nullptr;
  RequestId id;
  URLLoader* loader;  // a loader cancels its request when it dies, so this stays valid; nullptr once left behind
  std::string url;
  long timeoutMs;
  Clock::time_point deadline;
  CURL* easy = nullptr;  // nullptr while it waits for room
  bool lookingUp = false;  // curl's resolver thread runs for it
  bool ended = false;      // curl is through with it
  std::string body;
  std::unique_ptr<GzipDecoder> gzip;  // while the answer comes compressed
  bool tooLarge = false;
  char curlError[CURL_ERROR_SIZE] = {};
  bool done = false;
  std::string failure;  // why it got no answer, once done
};

namespace {

std::string tooLargeFailure() { return "answer larger than " + std::to_string(Http::kMaxBodyBytes) + " bytes"; }

// A name lookup begins on a thread of curl's (given a transfer's lookingUp); it is over once a socket is made
// for the address found, or when the transfer ends.
int lookupBegins(void*, void*, void* lookingUp) {
  *static_cast<bool*>(lookingUp) = true;
  return 0;
}

int socketMade(void* lookingUp, curl_socket_t, curlsocktype) {
  *static_cast<bool*>(lookingUp) = false;
  return CURL_SOCKOPT_OK;
}

}  // namespace

// Compressed bytes wait for Http::decodeShare; counted after decoding, so a small compressed answer cannot grow
// without end either.
std::size_t Http::receive(char* data, std::size_t size, std::size_t count, void* transfer) {
  auto& t = *static_cast<Transfer*>(transfer);
  const std::size_t bytes = size * count;
  const std::size_t held = t.gzip ? t.gzip->pending() : t.body.size();
  if (held + bytes > kMaxBodyBytes) {
    t.tooLarge = true;
    return 0;  // ends the transfer as failed
  }
  if (t.gzip)
    t.gzip->add({data, bytes});
  else
    t.body.append(data, bytes);
  return bytes;
}

// Each answer's own head, redirects included, says whether its body comes gzipped.
std::size_t Http::receiveHead(char* data, std::size_t size, std::size_t count, void* transfer) {
  auto& t = *static_cast<Transfer*>(transfer);
  const std::string_view line(data, size * count);
  constexpr std::string_view kEncoding = "content-encoding:";
  if (line.starts_with("HTTP/"))
    t.gzip.reset();
  else if (startsWithNoCase(line, kEncoding) && line.substr(kEncoding.size()).find("gzip") != std::string_view::npos)
    t.gzip = std::make_unique<GzipDecoder>();
  return size * count;
}

Http::Http() : life_(std::make_shared<char>(0)) {}

Http::~Http() {
  transfers_.clear();  // easy handles leave the multi handle before it goes
  left_.clear();
  if (multi_) CurlLibrary::get()->multiCleanup(multi_);
}

// Set up with the first request, so a run that asks for nothing never loads curl.
bool Http::ready() {
  if (multi_ || triedCurl_) return multi_ != nullptr;
  triedCurl_ = true;
  const CurlLibrary* curl = CurlLibrary::get();
  multi_ = curl ? curl->multiInit() : nullptr;
  if (curl && !multi_) std::cerr << "http: cannot set up curl; every request will fail\n";
  return multi_ != nullptr;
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
  auto owned = std::make_unique<Transfer>(id, loader, std::move(url), timeoutMs_);
  Transfer& t = *owned;
  transfers_.emplace(id, std::move(owned));
  if (!isWebAddress(t.url))
    t.failure = "only http and https addresses are fetched: " + t.url;
  else if (running() < kMaxRunning)
    t.failure = startTransfer(t);
  t.done = !t.failure.empty();
  return id;
}

std::size_t Http::running() const {
  const auto withCurl = [](const auto& entry) { return entry.second->easy != nullptr; };
  return left_.size() + static_cast<std::size_t>(std::count_if(transfers_.begin(), transfers_.end(), withCurl));
}

std::string Http::startTransfer(Transfer& t) {
  if (!ready()) return "cannot start a request for " + t.url;
  const CurlLibrary& curl = *CurlLibrary::get();
  if (!(t.easy = curl.easyInit())) return "cannot start a request for " + t.url;
  t.multi = static_cast<CURLM*>(multi_);
  curl.easySetopt(t.easy, CURLOPT_URL, t.url.c_str());
  curl.easySetopt(t.easy, CURLOPT_PRIVATE, &t);
  curl.easySetopt(t.easy, CURLOPT_WRITEFUNCTION, receive);
  curl.easySetopt(t.easy, CURLOPT_WRITEDATA, &t);
  curl.easySetopt(t.easy, CURLOPT_HEADERFUNCTION, receiveHead);
  curl.easySetopt(t.easy, CURLOPT_HEADERDATA, &t);
  curl.easySetopt(t.easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
  curl.easySetopt(t.easy, CURLOPT_ERRORBUFFER, t.curlError);
  // The timeout is kept here (see expire): curl's own would end a lookup by leaving its thread behind.
  curl.easySetopt(t.easy, CURLOPT_CONNECTTIMEOUT_MS, kLeftBehindMs);
  curl.easySetopt(t.easy, CURLOPT_RESOLVER_START_FUNCTION, lookupBegins);
  curl.easySetopt(t.easy, CURLOPT_RESOLVER_START_DATA, &t.lookingUp);
  curl.easySetopt(t.easy, CURLOPT_SOCKOPTFUNCTION, socketMade);
  curl.easySetopt(t.easy, CURLOPT_SOCKOPTDATA, &t.lookingUp);
  curl.easySetopt(t.easy, CURLOPT_NOSIGNAL, 1L);  // no alarm signals for name lookups
  // The end of the Http leaves lookups behind instead of waiting for them on the frame thread.
  curl.easySetopt(t.easy, CURLOPT_QUICK_EXIT, 1L);
  curl.easySetopt(t.easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl.easySetopt(t.easy, CURLOPT_MAXREDIRS, 5L);
  curl.easySetopt(t.easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl.easySetopt(t.easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // Decoded here, a share each poll, rather than whole inside curl's reading.
  curl.easySetopt(t.easy, CURLOPT_ACCEPT_ENCODING, "gzip");
  curl.easySetopt(t.easy, CURLOPT_HTTP_CONTENT_DECODING, 0L);
  if (curl.multiAddHandle(t.multi, t.easy) == CURLM_OK) return {};
  curl.easyCleanup(t.easy);
  t.easy = nullptr;
  return "cannot start a request for " + t.url;
}

void Http::cancel(RequestId id) {
  auto found = transfers_.find(id);
  if (found == transfers_.end()) return;
  leave(std::move(found->second));
  transfers_.erase(found);
}

// A transfer whose lookup still runs stays with curl, unheard, until the lookup ends: removing it then would
// leave the lookup's thread behind, and a host that never answers would gather one thread per request.
void Http::leave(std::unique_ptr<Transfer> t) {
  if (!t->easy || !t->lookingUp || t->ended) return;
  t->loader = nullptr;
  left_.push_back(std::move(t));
}

void Http::poll() {
  if (multi_) {
    int running = 0;
    CurlLibrary::get()->multiPerform(multi_, &running);
    markFinished();
    decodeShare();
    std::erase_if(left_, [](const auto& t) { return !t->lookingUp || t->ended; });
  }
  expire();
  startWaiting();
  std::vector<RequestId> finished;
  for (const auto& [id, transfer] : transfers_)
    if (transfer->done && (!transfer->gzip || !transfer->gzip->pending() || !transfer->failure.empty()))
      finished.push_back(id);
  for (RequestId id : finished) deliver(id);
}

void Http::decodeShare() {
  std::size_t budget = kDecodeBytesPerPoll;
  for (auto& [id, transfer] : transfers_) {
    Transfer& t = *transfer;
    if (!t.gzip || !t.failure.empty() || budget == 0) continue;
    const std::size_t before = t.body.size();
    const GzipDecoder::State state = t.gzip->decode(t.body, std::min(budget, kMaxBodyBytes + 1 - before));
    budget -= t.body.size() - before;
    if (t.body.size() > kMaxBodyBytes)
      t.failure = tooLargeFailure();
    else if (state == GzipDecoder::State::Broken)
      t.failure = "answer not in the gzip it claims";
    else
      continue;
    t.failure += ": " + t.url;
    t.done = true;  // delivered now, and its transfer ends with it
  }
}

void Http::expire() {
  const Clock::time_point now = Clock::now();
  for (auto& [id, t] : transfers_)
    if (!t->done && now >= t->deadline) {
      t->failure = "Operation timed out after " + std::to_string(t->timeoutMs) + " ms: " + t->url;
      t->done = true;
    }
}

void Http::startWaiting() {
  for (auto& [id, t] : transfers_) {
    if (running() >= kMaxRunning) return;
    if (t->done || t->easy) continue;
    t->failure = startTransfer(*t);
    t->done = !t->failure.empty();
  }
}

void Http::markFinished() {
  const CurlLibrary& curl = *CurlLibrary::get();
  int left = 0;
  while (CURLMsg* message = curl.multiInfoRead(multi_, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl.easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
    t->ended = true;
    if (!t->loader) continue;  // left behind: dropped after this
    t->done = true;
    const CURLcode result = message->data.result;
    if (result == CURLE_OK) continue;
    if (t->tooLarge || result == CURLE_FILESIZE_EXCEEDED)
      t->failure = tooLargeFailure();
    else
      t->failure = t->curlError[0] ? t->curlError : curl.easyStrerror(result);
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
    CurlLibrary::get()->easyGetinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
    CurlLibrary::get()->easyGetinfo(t->easy, CURLINFO_EFFECTIVE_URL, &effective);
  }
  std::string location = effective ? effective : t->url;
  URLLoader& loader = *t->loader;
  std::string body = std::move(t->body);
  std::string failure = std::move(t->failure);
  leave(std::move(t));
  const auto keep = loader.weak_from_this().lock();
  if (failure.empty())
    loader.deliverResponse(id, static_cast<int>(status), std::move(body), std::move(location));
  else
    loader.deliverFailure(id, std::move(failure));
}

}  // namespace rt
