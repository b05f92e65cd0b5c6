/*
 * Packs text into a zlib stream and unpacks it again under a size limit. Both directions report
 * failure through the return value: an empty string from Compress, nullopt from Inflate.
 */
#include "compression.hpp"

#include <zlib.h>

namespace tessera::leaderboard {

// A small window and little state: a replay repeats itself within a few sets, and setting up
// zlib's default 256 KiB of state cost more than the compression itself.
std::string Compress(std::string_view text) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 12, 4, Z_DEFAULT_STRATEGY) != Z_OK) {
    return {};
  }
  // deflateBound gives the worst-case size for these settings, so a single deflate call with
  // Z_FINISH can complete without a loop.
  std::string out(deflateBound(&stream, static_cast<uLong>(text.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return rc == Z_STREAM_END ? out : std::string();
}

bool LooksCompressed(std::string_view bytes) {
  if (bytes.size() < 2) return false;
  const auto cmf = static_cast<unsigned char>(bytes[0]);
  const auto flg = static_cast<unsigned char>(bytes[1]);
  // A zlib header names its method in the low four bits, and its two bytes read as a big-endian
  // number divide by 31: 0x78 0x9C is 30876, or 31 * 996.
  return (cmf & 0x0F) == Z_DEFLATED && (cmf * 256 + flg) % 31 == 0;
}

std::optional<std::string> Inflate(std::string_view bytes, std::size_t limit) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return std::nullopt;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  std::string out;
  char chunk[16384];
  int rc = Z_OK;
  while (rc == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk);
    stream.avail_out = sizeof chunk;
    rc = inflate(&stream, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) break;
    out.append(chunk, sizeof chunk - stream.avail_out);
    // Checked after each chunk, so memory use passes the limit by at most 16384 bytes. Overwriting
    // rc also refuses a stream that ended in this very chunk; output of exactly the limit is
    // accepted.
    if (out.size() > limit) rc = Z_BUF_ERROR;
  }
  inflateEnd(&stream);
  if (rc != Z_STREAM_END) return std::nullopt;
  return out;
}

}  // namespace tessera::leaderboard
