#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace rt {
class SharedObject;
}

namespace veltrana {

// Fire-and-forget GET calls to the app server: the install report, and the score calls that register and
// update a player's record, total, combo and defence under the identity the server hands out. A call with
// no server makes no request. A call is done only when the server answers 2xx; then its keys are written to
// the save object and flushed. Anything else is dropped without a word: the caller sends again later.
class MyDB {
 public:
  // os: 1 on iOS, 2 elsewhere. Done: `install` = 1.
  static void _install(std::string_view domain, std::string_view appName, rt::SharedObject& so, int os);
  static void _regist_kiroku(std::string_view domain, std::string_view appName, rt::SharedObject& so);
  static void _update_kiroku(std::string_view domain, std::string_view appName, rt::SharedObject& so);
  static void _update_total(std::string_view domain, std::string_view appName, rt::SharedObject& so);
  static void _regist_conbo(std::string_view domain, std::string_view appName, rt::SharedObject& so);
  static void _update_conbo(std::string_view domain, std::string_view appName, rt::SharedObject& so);
  static void _regist_bouei(std::string_view domain, std::string_view appName, rt::SharedObject& so);
  static void _update_bouei(std::string_view domain, std::string_view appName, rt::SharedObject& so);

 private:
  using Done = std::function<void(const std::string& answer)>;
  static void send(std::string_view domain, const std::string& pathAndQuery, Done done);
};

}  // namespace veltrana
