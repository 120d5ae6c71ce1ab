#pragma once

#include <dlfcn.h>

#include <string>

namespace rt {

// A shared library opened while the program runs, for one that most runs, or their first moments, never need.
// It stays loaded for the rest of the process.
class DynamicLibrary {
 public:
  // nullptr with `why` when it cannot be opened.
  static void* open(const char* soname, std::string& why) {
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) why = dlerror();
    return handle;
  }

  // Sets `out` to the function `name`; false when the library has none.
  template <class F>
  static bool bind(void* handle, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(handle, name));
    return out != nullptr;
  }
};

}  // namespace rt
