#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace rt {

// A gzip answer decoded a bounded share at a time: a few kilobytes on the wire can inflate to megabytes, and
// decoding them whole would hold up the frame that reads them.
class GzipDecoder {
 public:
  enum class State { Going, Ended, Broken };

  GzipDecoder();
  ~GzipDecoder();
  GzipDecoder(const GzipDecoder&) = delete;
  GzipDecoder& operator=(const GzipDecoder&) = delete;

  // Bytes as they came off the wire, kept until decoded.
  void add(std::string_view bytes);
  // Bytes added and not yet decoded.
  std::size_t pending() const { return input_.size() - used_; }
  // Decodes pending bytes onto `out`, which grows by at most `budget` bytes. Bytes after the end of the stream
  // are dropped.
  State decode(std::string& out, std::size_t budget);

 private:
  struct Stream;
  std::unique_ptr<Stream> stream_;
  std::string input_;
  std::size_t used_ = 0;
  State state_ = State::Going;
};

}  // namespace rt
