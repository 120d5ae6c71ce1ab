#pragma once

#include <functional>
#include <string>

namespace rt::testing {

// `text` gzipped whole: megabytes of a page that repeats itself come as a few kilobytes.
std::string gzipped(const std::string& text);
// Gzip of zeros without end, for LoopbackServer::Answer::more: every piece is about a kilobyte and inflates to a
// megabyte.
std::function<std::string()> gzipOfZeros();

}  // namespace rt::testing
