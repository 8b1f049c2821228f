/*
 * Feeds data through one zlib stream held for the object's life. feed() may be called repeatedly,
 * then finish() once to close the stream; both use run(), which refills the same output buffer.
 */
#include "gzip_encoder.hpp"

#include <stdexcept>

namespace qv {

namespace {
constexpr int kFastest = 1;
constexpr int kGzipWindow = 15 + 16;  // the largest window, with a gzip header and trailer
constexpr int kMemoryLevel = 8;
constexpr std::size_t kStep = 16 * 1024;
}  // namespace

GzipEncoder::GzipEncoder() {
  if (deflateInit2(&stream_, kFastest, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("gzip: the encoder could not start");
}

GzipEncoder::~GzipEncoder() { deflateEnd(&stream_); }

std::string_view GzipEncoder::feed(std::string_view data) { return run(data, Z_NO_FLUSH); }

std::string_view GzipEncoder::finish() { return run({}, Z_FINISH); }

std::string_view GzipEncoder::run(std::string_view data, int flush) {
  out_.clear();
  stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream_.avail_in = static_cast<uInt>(data.size());
  for (;;) {
    const std::size_t had = out_.size();
    out_.resize(had + kStep);
    stream_.next_out = reinterpret_cast<Bytef*>(out_.data() + had);
    stream_.avail_out = static_cast<uInt>(kStep);
    const int rc = deflate(&stream_, flush);
    out_.resize(had + kStep - stream_.avail_out);
    // Z_BUF_ERROR is let through: it only says that no progress was possible, as can happen with
    // empty input.
    if (rc == Z_STREAM_ERROR) throw std::runtime_error("gzip: the encoder failed");
    // Leftover room shows that deflate has no more output for now. When finishing, only
    // Z_STREAM_END proves that the trailer is written.
    if (flush == Z_FINISH ? rc == Z_STREAM_END : stream_.avail_out != 0 && stream_.avail_in == 0) break;
  }
  return out_;
}

}  // namespace qv
