/*
 * Turns values of the save object into GET requests and writes back to it when the server accepts
 * them. Each public call builds its path and query and hands them to send with a closure that runs
 * only on a 2xx answer. The closures hold the save object by reference, so it must outlive the
 * requests still on their way. Registrations store the unic_id found in the answer and updates
 * send it back, so a registration has to be answered before an update can carry an identity.
 */
#include "services/MyDB.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <vector>

#include "common/MyUtil.h"
#include "runtime/net/HTTPStatusEvent.h"
#include "runtime/net/IOErrorEvent.h"
#include "runtime/net/QueryString.h"
#include "runtime/net/URLLoader.h"
#include "runtime/net/UrlEncode.h"
#include "runtime/store/SharedObject.h"

namespace veltrana {

namespace {

// Requests on their way; each leaves the list when it has its answer or its failure.
std::vector<std::shared_ptr<rt::URLLoader>>& inFlight() {
  // The reference in send ends with the call, so this list keeps the loader alive until its
  // answer.
  static std::vector<std::shared_ptr<rt::URLLoader>> loaders;
  return loaders;
}

void forget(const rt::URLLoader* loader) {
  std::erase_if(inFlight(), [loader](const auto& held) { return held.get() == loader; });
}

// A stored value as text: whole numbers without a point, as the server counts them.
std::string text(const rt::SharedObject& so, std::string_view key) {
  if (auto s = so.string(key)) return *s;
  const auto n = so.number(key);
  if (!n) return {};
  // 3.0 is sent as 3, while 2.5 goes on to the conversion below. Under 1e15 a double holds whole
  // numbers exactly and the cast cannot overflow.
  if (std::trunc(*n) == *n && std::fabs(*n) < 1e15) return std::to_string(static_cast<long long>(*n));
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, *n).ptr;
  return std::string(buffer, end);
}

// "&key=value" with the stored value; encoded, so that no stored text can add keys of its own.
std::string pair(std::string_view key, const rt::SharedObject& so, std::string_view from) {
  return std::string("&").append(key).append("=").append(rt::urlEncode(text(so, from)));
}

// A new random number for every request, so that no cache answers for the server.
std::string ram() { return "?ram=" + std::to_string(MyUtil::xGetRandom(1, 99999)); }

// For the names app and update_total this gives /ver1/app_update_total.php?ram=123, if 123 is
// drawn. The question mark is already in place, so whatever follows has to start with an
// ampersand, as pair does.
std::string script(std::string_view appName, std::string_view name) {
  return "/ver1/" + std::string(appName) + "_" + std::string(name) + ".php" + ram();
}

// The sent value kept under the key of its copy.
void copy(rt::SharedObject& so, std::string_view from, std::string_view to) {
  // The type is kept, text as text and number as number; if the source key is not stored, the old
  // copy stays.
  if (auto s = so.string(from))
    so.set(to, *s);
  else if (auto n = so.number(from))
    so.set(to, *n);
}

void keepIdentity(rt::SharedObject& so, const std::string& answer) {
  // An answer without unic_id leaves the stored identity in place.
  if (auto id = rt::QueryString::find(answer, "unic_id")) so.set("unic_id", *id);
}

}  // namespace

void MyDB::send(std::string_view domain, const std::string& pathAndQuery, Done done) {
  if (domain.empty()) return;
  auto loader = std::make_shared<rt::URLLoader>();
  rt::URLLoader* raw = loader.get();
  // Shared by the two listeners below. It starts at 0, outside the 2xx range, so a completion with
  // no status reported before it counts as a failure.
  auto status = std::make_shared<int>(0);
  loader->addEventListener(rt::HTTPStatusEvent::HTTP_STATUS,
                           [status](rt::Event& e) { *status = static_cast<rt::HTTPStatusEvent&>(e).status; });
  loader->addEventListener(rt::Event::COMPLETE, [raw, status, done = std::move(done)](rt::Event&) {
    // The answer is read before forget, which can drop the last reference to the loader.
    if (*status >= 200 && *status < 300) done(raw->data());
    forget(raw);
  });
  loader->addEventListener(rt::IOErrorEvent::IO_ERROR, [raw](rt::Event&) { forget(raw); });
  // Listed before load, so that a failure reported during that call finds the loader to remove.
  inFlight().push_back(loader);
  loader->load("http://" + std::string(domain) + pathAndQuery);
}

void MyDB::_install(std::string_view domain, std::string_view appName, rt::SharedObject& so, int os) {
  const std::string path = "/install/" + std::string(appName) + "_install.php" + ram() + "&os=" + std::to_string(os);
  send(domain, path, [&so](const std::string&) {
    so.set("install", 1);
    so.flush();
  });
}

void MyDB::_regist_kiroku(std::string_view domain, std::string_view appName, rt::SharedObject& so) {
  send(domain, script(appName, "regist_kiroku") + pair("kiroku", so, "kiroku") + pair("total", so, "total"),
       [&so](const std::string& answer) {
         keepIdentity(so, answer);
         copy(so, "kiroku", "kiroku_db");
         copy(so, "total", "total_db");
         so.flush();
       });
}

void MyDB::_update_kiroku(std::string_view domain, std::string_view appName, rt::SharedObject& so) {
  // unic_id comes from an earlier registration; with none stored, the key goes out with an empty
  // value.
  send(domain,
       script(appName, "update_kiroku") + pair("kiroku", so, "kiroku") + pair("total", so, "total") +
           pair("unic_id", so, "unic_id"),
       [&so](const std::string&) {
         copy(so, "kiroku", "kiroku_db");
         copy(so, "total", "total_db");
         so.flush();
       });
}

void MyDB::_update_total(std::string_view domain, std::string_view appName, rt::SharedObject& so) {
  send(domain, script(appName, "update_total") + pair("total", so, "total") + pair("unic_id", so, "unic_id"),
       [&so](const std::string&) {
         // kiroku_db stays as it was, since this call sends no record.
         copy(so, "total", "total_db");
         so.flush();
       });
}

// The server takes the combo count of a registration under "kiroku".
void MyDB::_regist_conbo(std::string_view domain, std::string_view appName, rt::SharedObject& so) {
  // The value is read from conbo and copied to conbo_db, so the stored kiroku is untouched.
  send(domain, script(appName, "regist_conbo") + pair("kiroku", so, "conbo"), [&so](const std::string& answer) {
    keepIdentity(so, answer);
    copy(so, "conbo", "conbo_db");
    so.flush();
  });
}

void MyDB::_update_conbo(std::string_view domain, std::string_view appName, rt::SharedObject& so) {
  send(domain, script(appName, "update_conbo") + pair("conbo", so, "conbo") + pair("unic_id", so, "unic_id"),
       [&so](const std::string&) {
         copy(so, "conbo", "conbo_db");
         so.flush();
       });
}

void MyDB::_regist_bouei(std::string_view domain, std::string_view appName, rt::SharedObject& so) {
  // All three registrations write the same unic_id, so the identity in the latest answer goes out
  // with the updates that follow.
  send(domain, script(appName, "regist_bouei") + pair("bouei", so, "bouei"), [&so](const std::string& answer) {
    keepIdentity(so, answer);
    copy(so, "bouei", "bouei_db");
    so.flush();
  });
}

void MyDB::_update_bouei(std::string_view domain, std::string_view appName, rt::SharedObject& so) {
  send(domain, script(appName, "update_bouei") + pair("bouei", so, "bouei") + pair("unic_id", so, "unic_id"),
       [&so](const std::string&) {
         copy(so, "bouei", "bouei_db");
         so.flush();
       });
}

}  // namespace veltrana
