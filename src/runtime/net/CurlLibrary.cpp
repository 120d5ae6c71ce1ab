/*
 * Opens libcurl at run time and gathers the functions the runtime calls into a table of pointers,
 * which load() either fills whole or does not return.
 */
#include "runtime/net/CurlLibrary.h"

#include <iostream>
#include <optional>
#include <string>

#include "runtime/system/DynamicLibrary.h"

namespace rt {

namespace {

// The name libcurl's binary interface has had since 7.16, curl 8 included.
constexpr const char* kSoname = "libcurl.so.4";

std::optional<CurlLibrary> load(std::string& why) {
  // Nothing here closes the handle on success, as the table's pointers lead into the loaded
  // library.
  void* handle = DynamicLibrary::open(kSoname, why);
  if (!handle) return std::nullopt;
  auto bind = [handle](const char* name, auto& out) { return DynamicLibrary::bind(handle, name, out); };
  using GlobalInit = CURLcode (*)(long);
  GlobalInit globalInit = nullptr;
  CurlLibrary c{};
  // Binding stops at the first missing function, and one gap rejects the whole table, so callers
  // need not check single pointers.
  const bool bound = bind("curl_global_init", globalInit) && bind("curl_multi_init", c.multiInit) &&
                     bind("curl_multi_cleanup", c.multiCleanup) &&
                     bind("curl_multi_add_handle", c.multiAddHandle) &&
                     bind("curl_multi_remove_handle", c.multiRemoveHandle) &&
                     bind("curl_multi_perform", c.multiPerform) &&
                     bind("curl_multi_info_read", c.multiInfoRead) &&
                     bind("curl_easy_init", c.easyInit) && bind("curl_easy_cleanup", c.easyCleanup) &&
                     bind("curl_easy_setopt", c.easySetopt) &&
                     bind("curl_easy_getinfo", c.easyGetinfo) &&
                     bind("curl_easy_strerror", c.easyStrerror);
  if (!bound) {
    why = std::string(kSoname) + " lacks a function the game uses";
    return std::nullopt;
  }
  // curl wants its global setup before other calls; it runs once here, so its pointer stays out of
  // the table.
  globalInit(CURL_GLOBAL_DEFAULT);
  return c;
}

}  // namespace

const CurlLibrary* CurlLibrary::get() {
  // The static keeps the outcome of the first call, so a failed load is neither retried nor
  // reported again.
  static const std::optional<CurlLibrary> loaded = [] {
    std::string why;
    auto library = load(why);
    if (!library) std::cerr << "http: cannot load curl (" << why << "); every request will fail\n";
    return library;
  }();
  return loaded ? &*loaded : nullptr;
}

}  // namespace rt
