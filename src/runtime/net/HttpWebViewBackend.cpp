#include "runtime/net/HttpWebViewBackend.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "runtime/net/ErrorEvent.h"
#include "runtime/net/IOErrorEvent.h"
#include "runtime/net/URLLoader.h"
#include "runtime/net/WebAddress.h"

namespace rt {

namespace {

constexpr std::string_view kAdScheme = "httpad://";
// A title is a line on a panel; a page's own text can be of any length.
constexpr std::size_t kMaxTitleCharacters = 256;

std::string lowered(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), lowerAscii);
  return out;
}

// Where `tag` ("<title", "</title", "<a") first stands in `html` from `from` on, in any case; npos when nowhere.
// Finds its '<' at memchr speed and copies nothing: a page may be megabytes long.
std::size_t findTag(std::string_view html, std::string_view tag, std::size_t from = 0) {
  for (std::size_t at = html.find('<', from); at != std::string_view::npos; at = html.find('<', at + 1))
    if (startsWithNoCase(html.substr(at), tag)) return at;
  return std::string_view::npos;
}

bool space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

void appendUtf8(std::string& out, std::uint32_t code) {
  if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// "#38", "#x26" or a name, without '&' and ';'; false when it is none of the ones pages use in titles.
bool decodeEntity(std::string_view entity, std::string& out) {
  static const std::pair<std::string_view, std::string_view> named[] = {{"amp", "&"},   {"lt", "<"},   {"gt", ">"},
                                                                        {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
  for (const auto& [name, text] : named)
    if (entity == name) {
      out += text;
      return true;
    }
  if (entity.size() < 2 || entity[0] != '#') return false;
  const bool hex = entity[1] == 'x' || entity[1] == 'X';
  const std::string_view digits = entity.substr(hex ? 2 : 1);
  if (digits.empty() || digits.size() > 8) return false;
  std::uint32_t code = 0;
  for (char c : digits) {
    const char l = lowerAscii(c);
    const bool digit = l >= '0' && l <= '9';
    if (!digit && !(hex && l >= 'a' && l <= 'f')) return false;
    code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit ? l - '0' : l - 'a' + 10);
  }
  appendUtf8(out, code);
  return true;
}

// Gives `take` the text piece by piece with its entities decoded, until `take` answers false. An entity is at most
// ten characters from '&' to ';', so a page of '&' costs no more than one of letters.
template <typename Take>
void decodeEntities(std::string_view text, Take&& take) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t amp = std::min(text.find('&', i), text.size());
    if (amp > i && !take(text.substr(i, amp - i))) return;
    if (amp == text.size()) return;
    const std::size_t end = text.substr(amp, 11).find(';');
    decoded.clear();
    const bool entity = end != std::string_view::npos && decodeEntity(text.substr(amp + 1, end - 1), decoded);
    if (!take(entity ? std::string_view(decoded) : text.substr(amp, 1))) return;
    i = amp + (entity ? end + 1 : 1);
  }
}

std::string decodeEntities(std::string_view text) {
  std::string out;
  decodeEntities(text, [&out](std::string_view piece) {
    out += piece;
    return true;
  });
  return out;
}

// A title's text: entities decoded, white space folded, cut after `count` code points. Reads no further into
// the text than the cut, however long the title runs.
std::string titleText(std::string_view text, std::size_t count) {
  auto lead = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
  std::string out;
  std::size_t seen = 0;
  bool gap = false;
  // False once the next code point would be one too many.
  auto put = [&](char c) {
    if (lead(c) && seen++ == count) return false;
    out += c;
    return true;
  };
  decodeEntities(text, [&](std::string_view piece) {
    for (char c : piece) {
      if (space(c)) {
        gap = !out.empty();
        continue;
      }
      if ((gap && !put(' ')) || !put(c)) return false;
      gap = false;
    }
    return true;
  });
  return out;
}

// Reads attribute `name` of one tag (its text after the tag name) into `value`; false when it has none.
bool attribute(std::string_view tag, std::string_view name, std::string& value) {
  const std::string lower = lowered(tag);
  for (std::size_t at = lower.find(name); at != std::string::npos; at = lower.find(name, at + 1)) {
    if (at == 0 || !space(lower[at - 1])) continue;
    std::size_t i = at + name.size();
    while (i < tag.size() && space(tag[i])) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && space(tag[i])) ++i;
    if (i >= tag.size()) return false;
    const char quote = tag[i] == '"' || tag[i] == '\'' ? tag[i] : '\0';
    const std::size_t start = quote ? i + 1 : i;
    std::size_t end = start;
    while (end < tag.size() && (quote ? tag[end] != quote : !space(tag[end]))) ++end;
    value = decodeEntities(tag.substr(start, end - start));
    return true;
  }
  return false;
}

// Scheme and authority of an absolute address ("http://host:80"); empty for one without "://".
std::string_view origin(std::string_view url) {
  const std::size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) return {};
  const std::size_t path = url.find_first_of("/?#", scheme + 3);
  return url.substr(0, path);
}

bool hasScheme(std::string_view ref) {
  const std::size_t colon = ref.find(':');
  if (colon == std::string_view::npos || colon == 0 || ref.find_first_of("/?#") < colon) return false;
  return std::all_of(ref.begin(), ref.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
    const char l = lowerAscii(c);
    return (l >= 'a' && l <= 'z') || (l >= '0' && l <= '9') || l == '+' || l == '-' || l == '.';
  });
}

}  // namespace

HttpWebViewBackend::HttpWebViewBackend() = default;

HttpWebViewBackend::~HttpWebViewBackend() = default;

void HttpWebViewBackend::load(WebViewId view, const std::string& url) {
  dropReports(view);
  fetch(view, url);
}

void HttpWebViewBackend::stop(WebViewId view) {
  if (auto found = pages_.find(view); found != pages_.end() && found->second.loader) found->second.loader->close();
  dropReports(view);
}

void HttpWebViewBackend::allow(WebViewId view, const std::string& url) {
  dropReports(view);
  reports_.push_back({view, PageReport::Kind::Navigated, url, {}, {}});
  fetch(view, url);
}

void HttpWebViewBackend::close(WebViewId view) {
  stop(view);
  pages_.erase(view);
}

std::vector<PageReport> HttpWebViewBackend::takeReports() { return std::exchange(reports_, {}); }

void HttpWebViewBackend::follow(WebViewId view, std::string_view url) {
  const auto found = pages_.find(view);
  std::string base;
  if (found != pages_.end())
    base = found->second.real.empty() ? fetchAddress(found->second.location) : found->second.real;
  reports_.push_back({view, PageReport::Kind::Navigating, resolve(base, url), {}, {}});
}

std::vector<std::string> HttpWebViewBackend::links(WebViewId view) const {
  const auto found = pages_.find(view);
  return found == pages_.end() ? std::vector<std::string>() : found->second.links;
}

void HttpWebViewBackend::fetch(WebViewId view, std::string url) {
  Page& page = pages_[view];
  page.location = std::move(url);
  page.real.clear();
  page.links.clear();
  if (!page.loader) {
    page.loader = std::make_shared<URLLoader>();
    page.loader->addEventListener(Event::COMPLETE, [this, view](Event&) { loaded(view); });
    page.loader->addEventListener(IOErrorEvent::IO_ERROR,
                                  [this, view](Event& e) { failed(view, static_cast<ErrorEvent&>(e).text); });
  }
  page.loader->load(fetchAddress(page.location));
}

void HttpWebViewBackend::loaded(WebViewId view) {
  Page& page = pages_[view];
  const std::string& html = page.loader->data();
  page.real = page.loader->location();
  page.links = linksOf(html);
  reports_.push_back({view, PageReport::Kind::Loaded, page.location, titleOf(html), {}});
}

void HttpWebViewBackend::failed(WebViewId view, const std::string& why) {
  reports_.push_back({view, PageReport::Kind::Failed, pages_[view].location, {}, why});
}

void HttpWebViewBackend::dropReports(WebViewId view) {
  std::erase_if(reports_, [view](const PageReport& r) { return r.view == view; });
}

std::string HttpWebViewBackend::fetchAddress(std::string_view url) {
  if (startsWithNoCase(url, kAdScheme)) return "http://" + std::string(url.substr(kAdScheme.size()));
  return std::string(url);
}

std::string HttpWebViewBackend::titleOf(std::string_view html) {
  const std::size_t open = findTag(html, "<title");
  if (open == std::string_view::npos) return {};
  const std::size_t start = html.find('>', open);
  if (start == std::string_view::npos) return {};
  const std::size_t end = findTag(html, "</title", start);
  return titleText(html.substr(start + 1, end == std::string_view::npos ? end : end - start - 1),
                   kMaxTitleCharacters);
}

// A tag runs to its '>' and the next one is looked for after it, so tags that never close cost one pass over the
// page, not one each.
std::vector<std::string> HttpWebViewBackend::linksOf(std::string_view html) {
  std::vector<std::string> found;
  std::size_t from = 0;
  for (std::size_t at = findTag(html, "<a"); at != std::string_view::npos; at = findTag(html, "<a", from)) {
    from = at + 2;
    if (from >= html.size() || !space(html[from])) continue;
    const std::size_t end = html.find('>', from);
    std::string href;
    if (attribute(html.substr(from, end == std::string_view::npos ? end : end - from), "href", href))
      found.push_back(std::move(href));
    if (end == std::string_view::npos) break;
    from = end;
  }
  return found;
}

std::string HttpWebViewBackend::resolve(std::string_view base, std::string_view ref) {
  if (hasScheme(ref) || base.empty()) return std::string(ref);
  const std::string_view from = origin(base);
  if (ref.starts_with("//")) return std::string(base.substr(0, base.find(':') + 1)) + std::string(ref);
  if (ref.starts_with('/')) return std::string(from) + std::string(ref);
  const std::string_view page = base.substr(0, base.find('#'));
  if (ref.starts_with('#')) return std::string(page) + std::string(ref);
  const std::string_view document = page.substr(0, page.find('?'));
  if (ref.starts_with('?')) return std::string(document) + std::string(ref);
  const std::size_t slash = document.rfind('/');
  const bool inPath = slash != std::string_view::npos && slash >= from.size();
  return (inPath ? std::string(document.substr(0, slash + 1)) : std::string(from) + "/") + std::string(ref);
}

}  // namespace rt
