#pragma once
// Request logging: one line per request, written when the handler chain has finished.
#include "config.hpp"
#include "context.hpp"
#include "log_format.hpp"

#include <functional>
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

Handler CustomLogger(LoggerConfig logger, Config config);

// Standard output, or standard output and then the file: one write(2) per destination.
std::function<void(std::string_view)> logOutput(int fileDescriptor);

}  // namespace qv
