#pragma once
// Compresses one answer body as it streams: gzip at the fastest level, so that a large JSON answer
// crosses to the browser at a twentieth of its size for a few milliseconds of work.
#include <string>
#include <string_view>

#include <zlib.h>

namespace qv {

class GzipEncoder {
 public:
  GzipEncoder();
  ~GzipEncoder();
  GzipEncoder(const GzipEncoder&) = delete;
  GzipEncoder& operator=(const GzipEncoder&) = delete;

  // The compressed bytes that `data` gives now (often none: deflate works in blocks). The view
  // stays valid until the next call.
  std::string_view feed(std::string_view data);
  // The rest of the compressed stream, with the gzip trailer.
  std::string_view finish();

 private:
  std::string_view run(std::string_view data, int flush);

  z_stream stream_{};
  std::string out_;
};

}  // namespace qv
