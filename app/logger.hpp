#pragma once
// Request logging: one line per request, written when the handler chain has finished.
#include "config.hpp"
#include "context.hpp"
#include "log_format.hpp"

#include <boost/asio/io_context.hpp>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

struct LoggerConfig {
  std::function<void(std::string_view)> Output;            // absent: standard output
  std::function<std::string(const LogParams&)> Formatter;  // absent: CustomLogFormatter
  bool Debug = false;
};

// Copies every body byte of an answer into memory before it goes out; installed around the
// answer writer of requests whose body the log line shows.
class responseBodyWriter {
 public:
  explicit responseBodyWriter(ResponseWriter& writer);
  ~responseBodyWriter();
  responseBodyWriter(const responseBodyWriter&) = delete;
  responseBodyWriter& operator=(const responseBodyWriter&) = delete;
  const std::string& body() const { return body_; }

 private:
  ResponseWriter& writer_;
  std::function<void(std::string_view)> previous_;
  std::string body_;
};

// What every request's log line shares: the destination, the host name and process id, read
// once at start.
class RequestLogger {
 public:
  RequestLogger(LoggerConfig logger, int backEndPort);

 private:
  friend class RequestLog;
  LoggerConfig config_;
  std::string hostname_;
  long pid_;
  int backEndPort_;
};

// One request's log line: begun when the request arrives, written by write() once the handlers
// are done. Plain calls, so the request path needs no coroutine of its own for logging.
class RequestLog {
 public:
  RequestLog(const RequestLogger& logger, Context& ctx);
  RequestLog(const RequestLog&) = delete;
  RequestLog& operator=(const RequestLog&) = delete;
  void write(Context& ctx);

 private:
  const RequestLogger& logger_;
  std::chrono::steady_clock::time_point start_;
  bool proxied_;
  std::string requestHeader_;                  // debug only
  std::optional<responseBodyWriter> capture_;  // debug only, proxied calls
};

// The logger as a handler of a chain: RequestLog around the rest of the chain.
Handler CustomLogger(LoggerConfig logger, Config config);

// Standard output, or standard output and then the file. On a thread bound to an event loop by
// batchLogLinesOn, the lines of one turn of the loop are gathered and written together (one
// write(2) per destination) before the loop waits again; elsewhere each line goes out at once.
std::function<void(std::string_view)> logOutput(int fileDescriptor);
void batchLogLinesOn(boost::asio::io_context& loop);
// Writes the calling thread's gathered lines now (the loop ended).
void flushLogLines();

}  // namespace qv
