#pragma once

#include <curl/curl.h>

namespace rt {

// The parts of libcurl the runtime uses, loaded on the first request: most runs make none, and loading curl
// with its TLS and directory libraries costs a start-up a good part of its time.
struct CurlLibrary {
  // Loaded once per process; nullptr (said once on stderr) when it cannot be loaded.
  static const CurlLibrary* get();

  CURLM* (*multiInit)();
  CURLMcode (*multiCleanup)(CURLM*);
  CURLMcode (*multiAddHandle)(CURLM*, CURL*);
  CURLMcode (*multiRemoveHandle)(CURLM*, CURL*);
  CURLMcode (*multiPerform)(CURLM*, int*);
  CURLMsg* (*multiInfoRead)(CURLM*, int*);
  CURL* (*easyInit)();
  void (*easyCleanup)(CURL*);
  CURLcode (*easySetopt)(CURL*, CURLoption, ...);
  CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...);
  const char* (*easyStrerror)(CURLcode);
};

}  // namespace rt
