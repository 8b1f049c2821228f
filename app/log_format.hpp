#pragma once
// The request log line and the pieces it is made of.
#include "pooled_allocator.hpp"
#include "utils.hpp"

#include <boost/beast/http/message.hpp>

#include <chrono>
#include <string>
#include <string_view>

namespace qv {

// The texts are views: whoever fills the parameters keeps what they point at alive.
struct LogParams {
  const RequestHead* Request = nullptr;
  std::string_view Hostname;
  long Pid = 0;
  LocalTime TimeStamp;
  int StatusCode = 200;
  std::chrono::nanoseconds Latency{0};
  std::string_view ClientIP;
  std::string_view Method;
  std::string_view Path;
  std::string_view ErrorMessage;
  std::string_view ProxyPath;
  std::string_view RequestHeader;
  std::string_view ProxyResponseBody;
};

// The log line, ending in a line feed.
std::string CustomLogFormatter(const LogParams& p);
// The same line appended to `out`, so a reused buffer needs no allocation.
void appendLogLine(std::string& out, const LogParams& p);

// "Mon 02 Jan 2006 15:04:05 MST"; a zone abbreviation that is not letters becomes "+0900".
// Formatted once per second and thread; the text stays valid until the thread's next call.
const std::string& formatLogTime(const LocalTime& t);
// Milliseconds in the shortest plain decimal that reads back as the same double: "1.234567".
std::string formatLatency(std::chrono::nanoseconds latency);
void appendLatency(std::string& out, std::chrono::nanoseconds latency);
// The leftmost X-Forwarded-For entry when all are addresses, else X-Real-IP likewise, else the peer.
std::string clientIp(const RequestHead& request, const std::string& peerAddress);
// The raw query with the values of parameters whose name ends in "password" written as "*".
std::string maskPasswords(std::string_view rawQuery);
// The logged path: decoded path plus "?query", masked, control characters escaped.
std::string logPath(std::string_view decodedPath, std::string_view rawQuery);
// "User-Agent" from "user-agent".
std::string canonicalHeaderName(std::string_view name);
// The request headers as one JSON object: sorted names, value arrays, Authorization hidden.
std::string requestHeaderJson(const RequestHead& request);
// Error list in the "Error #01: text\n" form.
struct RequestError;
std::string formatErrors(const std::vector<RequestError>& errors);

}  // namespace qv
