/*
 * Compresses with zlib into the gzip format, either a whole text at once or an endless stream
 * piece by piece.
 */
#include "support/Gzip.h"

#include <zlib.h>

#include <memory>
#include <vector>

namespace rt::testing {

namespace {

// The largest window, 15 bits; adding 16 makes zlib write a gzip header and trailer.
constexpr int kGzipWindow = 15 + 16;

}  // namespace

std::string gzipped(const std::string& text) {
  z_stream z{};
  deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindow, 9, Z_DEFAULT_STRATEGY);
  // Room for the worst case, so the single deflate call below can finish.
  std::string out(deflateBound(&z, text.size()), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

std::function<std::string()> gzipOfZeros() {
  // Copies of the returned function share this stream, and the last one to go frees it.
  auto stream = std::shared_ptr<z_stream>(new z_stream{}, [](z_stream* z) {
    deflateEnd(z);
    delete z;
  });
  deflateInit2(stream.get(), Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindow, 9, Z_DEFAULT_STRATEGY);
  return [stream] {
    static const std::vector<unsigned char> zeros(1 << 20);
    std::string out(16 << 10, '\0');
    stream->next_in = const_cast<Bytef*>(zeros.data());
    stream->avail_in = static_cast<uInt>(zeros.size());
    stream->next_out = reinterpret_cast<Bytef*>(out.data());
    stream->avail_out = static_cast<uInt>(out.size());
    // The sync flush ends the piece on a byte boundary but keeps the stream open, so successive
    // pieces join into one.
    deflate(stream.get(), Z_SYNC_FLUSH);
    out.resize(out.size() - stream->avail_out);
    return out;
  };
}

}  // namespace rt::testing
