/*
 * Judges from header values alone whether an answer is worth compressing and whether the browser
 * takes gzip. Both tests are stateless, so either can run first, and unreadable input ends in a
 * refusal rather than an error.
 */
#include "answer_compression.hpp"

#include "utils.hpp"

#include <boost/beast/core/string.hpp>

#include <charconv>

namespace qv {

namespace beast = boost::beast;

namespace {

// The q-value of one "coding;q=x" entry: 1 when absent, 0 when unreadable.
double qualityOf(std::string_view parameters) {
  while (!parameters.empty()) {
    const auto semicolon = parameters.find(';');
    std::string_view parameter = trimBlanks(parameters.substr(0, semicolon));
    parameters = semicolon == std::string_view::npos ? std::string_view{} : parameters.substr(semicolon + 1);
    // Other parameters are skipped, so "level=1;q=0.5" still gives 0.5.
    if (parameter.size() < 2 || (parameter[0] != 'q' && parameter[0] != 'Q') || parameter[1] != '=') continue;
    std::string_view number = trimBlanks(parameter.substr(2));
    double q = 0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), q);
    // The whole text must be a number: "0.5x" stops at the x and gives 0, which refuses the
    // coding.
    return ec == std::errc() && end == number.data() + number.size() ? q : 0;
  }
  return 1;
}

}  // namespace

bool acceptsGzip(std::string_view acceptEncoding) {
  std::optional<double> gzip, any;
  while (!acceptEncoding.empty()) {
    const auto comma = acceptEncoding.find(',');
    std::string_view entry = acceptEncoding.substr(0, comma);
    acceptEncoding = comma == std::string_view::npos ? std::string_view{} : acceptEncoding.substr(comma + 1);
    const auto semicolon = entry.find(';');
    std::string_view coding = trimBlanks(entry.substr(0, semicolon));
    const double q = semicolon == std::string_view::npos ? 1 : qualityOf(entry.substr(semicolon + 1));
    if (beast::iequals(coding, "gzip") || beast::iequals(coding, "x-gzip")) gzip = q;
    else if (coding == "*") any = q;
  }
  // A gzip entry outranks "*" wherever it stands in the list: "gzip;q=0, *" is a refusal. Of
  // repeated gzip entries the last one counts.
  if (gzip) return *gzip > 0;
  return any && *any > 0;
}

bool compressibleAnswer(std::string_view contentType, std::string_view contentEncoding,
                        std::optional<std::uint64_t> contentLength) {
  if (!contentLength || *contentLength < kCompressFrom) return false;
  contentEncoding = trimBlanks(contentEncoding);
  if (!contentEncoding.empty() && !beast::iequals(contentEncoding, "identity")) return false;
  std::string_view type = trimBlanks(contentType.substr(0, contentType.find(';')));
  // The size test demands a subtype: "text/css" passes, a bare "text/" does not.
  return beast::iequals(type, "application/json") || (type.size() > 5 && beast::iequals(type.substr(0, 5), "text/"));
}

}  // namespace qv
