#include "runtime/net/CurlLibrary.h"

#include <dlfcn.h>

#include <iostream>
#include <optional>
#include <string>

namespace rt {

namespace {

// The name libcurl's binary interface has had since 7.16, curl 8 included.
constexpr const char* kSoname = "libcurl.so.4";

template <class F>
bool bind(void* handle, const char* name, F& out) {
  out = reinterpret_cast<F>(dlsym(handle, name));
  return out != nullptr;
}

std::optional<CurlLibrary> load(std::string& why) {
  void* handle = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    why = dlerror();
    return std::nullopt;
  }
  using GlobalInit = CURLcode (*)(long);
  GlobalInit globalInit = nullptr;
  CurlLibrary c{};
  const bool bound = bind(handle, "curl_global_init", globalInit) && bind(handle, "curl_multi_init", c.multiInit) &&
                     bind(handle, "curl_multi_cleanup", c.multiCleanup) &&
                     bind(handle, "curl_multi_add_handle", c.multiAddHandle) &&
                     bind(handle, "curl_multi_remove_handle", c.multiRemoveHandle) &&
                     bind(handle, "curl_multi_perform", c.multiPerform) &&
                     bind(handle, "curl_multi_info_read", c.multiInfoRead) &&
                     bind(handle, "curl_easy_init", c.easyInit) && bind(handle, "curl_easy_cleanup", c.easyCleanup) &&
                     bind(handle, "curl_easy_setopt", c.easySetopt) &&
                     bind(handle, "curl_easy_getinfo", c.easyGetinfo) &&
                     bind(handle, "curl_easy_strerror", c.easyStrerror);
  if (!bound) {
    why = std::string(kSoname) + " lacks a function the game uses";
    return std::nullopt;
  }
  // Stays loaded for the process: curl keeps global state and lookup threads may outlive a request.
  globalInit(CURL_GLOBAL_DEFAULT);
  return c;
}

}  // namespace

const CurlLibrary* CurlLibrary::get() {
  static const std::optional<CurlLibrary> loaded = [] {
    std::string why;
    auto library = load(why);
    if (!library) std::cerr << "http: cannot load curl (" << why << "); every request will fail\n";
    return library;
  }();
  return loaded ? &*loaded : nullptr;
}

}  // namespace rt
