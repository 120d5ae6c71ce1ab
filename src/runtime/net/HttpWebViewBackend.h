#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/net/WebViewBackend.h"

namespace rt {

class URLLoader;

// Pages fetched over HTTP through the runtime's Http and read, not rendered: a page is its address, its
// <title> and its links, which the front ends show as a panel. Any answer of the server is a loaded page
// (an error page too, with its own title); no answer, or one beyond the bounds of Http, is a failed load. "httpad://" addresses are fetched as
// "http://" ones and keep their own address in the reports. Redirects are followed by the transport.
class HttpWebViewBackend : public WebViewBackend {
 public:
  HttpWebViewBackend();
  ~HttpWebViewBackend() override;

  void load(WebViewId view, const std::string& url) override;
  void stop(WebViewId view) override;
  void allow(WebViewId view, const std::string& url) override;
  void close(WebViewId view) override;
  std::vector<PageReport> takeReports() override;

  // The page asks to go to `url`, as a tap on one of its links does; a relative address is taken from the
  // address the page really came from (over http, after redirects). The view hears of it as a navigation it may
  // cancel.
  void follow(WebViewId view, std::string_view url);
  // The links of the page last loaded in the view, as written in it.
  std::vector<std::string> links(WebViewId view) const;

  // What a fetch of `url` asks the server for.
  static std::string fetchAddress(std::string_view url);
  // The text of a page's <title>, entities decoded, white space folded and cut after 256 characters; empty when
  // it has none.
  static std::string titleOf(std::string_view html);
  // The href of every <a> of a page, in order.
  static std::vector<std::string> linksOf(std::string_view html);
  // `ref` as an absolute address, seen from the page at `base`.
  static std::string resolve(std::string_view base, std::string_view ref);

 private:
  struct Page {
    std::shared_ptr<URLLoader> loader;
    std::string location;
    std::string real;  // where the page last loaded came from
    std::vector<std::string> links;
  };

  void fetch(WebViewId view, std::string url);
  void loaded(WebViewId view);
  void failed(WebViewId view, const std::string& why);
  void dropReports(WebViewId view);

  std::map<WebViewId, Page> pages_;
  std::vector<PageReport> reports_;
};

}  // namespace rt
