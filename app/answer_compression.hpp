#pragma once
// Whether the proxy compresses a node's answer for the browser: only a large answer of known
// length in a textual type that the node did not encode itself, and only for a browser that takes
// gzip. Streamed answers (chunked) and small ones pass as they come.
#include <cstdint>
#include <optional>
#include <string_view>

namespace qv {

// Answers shorter than this gain too little to be worth a compressor.
constexpr std::uint64_t kCompressFrom = 8 * 1024;

// Whether an Accept-Encoding value accepts gzip (q-values honoured; "*" counts).
bool acceptsGzip(std::string_view acceptEncoding);

bool compressibleAnswer(std::string_view contentType, std::string_view contentEncoding,
                        std::optional<std::uint64_t> contentLength);

}  // namespace qv
