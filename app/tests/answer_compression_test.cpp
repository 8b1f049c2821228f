/*
 * Checks the steps that lead to a compressed answer: reading what the client accepts, deciding
 * whether an answer qualifies, and encoding it in pieces so that an independent decoder gets the
 * same bytes back.
 */
#include "answer_compression.hpp"
#include "gzip_encoder.hpp"
#include "gunzip.hpp"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

using qvtest::gunzip;

// A weight of zero refuses a coding, and an explicit "gzip;q=0" wins over a later "*". An
// unreadable weight counts as a refusal.
TEST(AcceptsGzip, ReadsCodingsAndTheirWeights) {
  const struct {
    const char* header;
    bool accepts;
  } cases[] = {
      {"gzip, deflate, br, zstd", true}, {"GZIP", true},        {"x-gzip", true},
      {"br;q=1.0, gzip;q=0.5", true},    {"gzip;q=0", false},   {"gzip; q=0.000", false},
      {"*", true},                       {"*;q=0", false},      {"gzip;q=0, *", false},
      {"br, deflate", false},            {"", false},           {"gzip;q=x", false},
      {" identity ,  gzip ", true},
  };
  for (const auto& c : cases) EXPECT_EQ(acceptsGzip(c.header), c.accepts) << c.header;
}

TEST(CompressibleAnswer, OnlyLargeTextOfKnownLengthNotEncodedYet) {
  // The threshold itself qualifies and one byte less does not, so each case below changes a single
  // condition.
  const std::uint64_t large = kCompressFrom;
  EXPECT_TRUE(compressibleAnswer("application/json", "", large));
  EXPECT_TRUE(compressibleAnswer("application/json; charset=utf-8", "identity", large));
  EXPECT_TRUE(compressibleAnswer("text/plain", "", large));
  EXPECT_FALSE(compressibleAnswer("application/json", "", large - 1));
  EXPECT_FALSE(compressibleAnswer("application/json", "", std::nullopt));  // streamed: chunked
  EXPECT_FALSE(compressibleAnswer("application/json", "gzip", large));
  EXPECT_FALSE(compressibleAnswer("application/octet-stream", "", large));
  EXPECT_FALSE(compressibleAnswer("", "", large));
}

TEST(GzipEncoder, StreamsWhatABrowserReadsBack) {
  std::string body;
  // The counter keeps the records similar but not identical, over about 3,000,000 bytes.
  for (int i = 0; body.size() < 3'000'000; ++i) body += "{\"tag\":\"r" + std::to_string(i) + "\",\"state\":\"ISP\"},";
  GzipEncoder encoder;
  std::string compressed;
  // Fed in uneven pieces, as the node's bytes arrive.
  for (std::size_t at = 0; at < body.size(); at += 7000) compressed += encoder.feed(std::string_view(body).substr(at, 7000));
  compressed += encoder.finish();
  EXPECT_LT(compressed.size(), body.size() / 5);
  EXPECT_EQ(gunzip(compressed), body);

  // Finishing without input must still give a complete stream that decodes to nothing.
  GzipEncoder empty;
  std::string nothing(empty.finish());
  EXPECT_EQ(gunzip(nothing), "");
}

}  // namespace
}  // namespace qv
