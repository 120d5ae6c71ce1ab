/*
 * Inflates gzip data in steps: add() queues compressed bytes, and decode() turns them into output
 * until the budget, the input or the stream runs out. Once the stream has ended or broken, that
 * state stays and new bytes are ignored.
 */
#include "runtime/net/GzipDecoder.h"

#include <zlib.h>

#include <algorithm>

namespace rt {

struct GzipDecoder::Stream {
  z_stream z{};
};

GzipDecoder::GzipDecoder() : stream_(std::make_unique<Stream>()) {
  // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of its own.
  if (inflateInit2(&stream_->z, 16 + MAX_WBITS) != Z_OK) state_ = State::Broken;
}

GzipDecoder::~GzipDecoder() { inflateEnd(&stream_->z); }

void GzipDecoder::add(std::string_view bytes) {
  if (state_ != State::Going) return;
  if (used_ == input_.size()) {
    input_.clear();
    used_ = 0;
  }
  input_.append(bytes);
}

GzipDecoder::State GzipDecoder::decode(std::string& out, std::size_t budget) {
  z_stream& z = stream_->z;
  while (state_ == State::Going && budget > 0 && pending() > 0) {
    const std::size_t before = out.size();
    // Output grows by at most 64 KiB a pass: a budget of 100000 allows a full pass of 65536 bytes,
    // then one of 34464.
    const std::size_t room = std::min<std::size_t>(budget, 64 << 10);
    out.resize(before + room);
    // Set anew each pass, as add() may have moved the buffer since the last call.
    z.next_in = reinterpret_cast<Bytef*>(input_.data() + used_);
    z.avail_in = static_cast<uInt>(std::min<std::size_t>(pending(), 1u << 30));
    z.next_out = reinterpret_cast<Bytef*>(out.data() + before);
    z.avail_out = static_cast<uInt>(room);
    const int result = inflate(&z, Z_NO_FLUSH);
    used_ = static_cast<std::size_t>(reinterpret_cast<char*>(z.next_in) - input_.data());
    out.resize(before + room - z.avail_out);
    budget -= room - z.avail_out;
    if (result == Z_STREAM_END)
      state_ = State::Ended;
    else if (result == Z_BUF_ERROR)
      break;  // wants more than has come
    else if (result != Z_OK)
      state_ = State::Broken;
  }
  if (state_ != State::Going) {
    input_.clear();
    used_ = 0;
  }
  return state_;
}

}  // namespace rt
