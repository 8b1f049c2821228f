#include "logger.hpp"

#include "proxy.hpp"
#include "security_headers.hpp"

#include <charconv>
#include <unistd.h>

namespace qv {

responseBodyWriter::responseBodyWriter(ResponseWriter& writer) : writer_(writer), previous_(writer.bodyObserver) {
  writer_.bodyObserver = [this](std::string_view data) {
    body_.append(data);
    if (previous_) previous_(data);
  };
}

responseBodyWriter::~responseBodyWriter() { writer_.bodyObserver = previous_; }

namespace {

// The local time of a request's end; localtime_r runs once per second and thread.
const LocalTime& requestEndTime(std::chrono::system_clock::time_point now) {
  thread_local std::time_t cachedSecond = -1;
  thread_local LocalTime cached;
  const std::time_t second = std::chrono::system_clock::to_time_t(now);
  if (second != cachedSecond) {
    cached = toLocalTime(now);
    cachedSecond = second;
  }
  return cached;
}

}  // namespace

std::function<void(std::string_view)> logOutput(int fd) {
  return [fd](std::string_view line) {
    writeAll(STDOUT_FILENO, line);
    if (fd >= 0) writeAll(fd, line);
  };
}

Handler CustomLogger(LoggerConfig logger, Config config) {
  if (!logger.Output) logger.Output = logOutput(-1);
  if (!logger.Formatter) logger.Formatter = CustomLogFormatter;
  const long pid = static_cast<long>(getpid());  // the process never forks after start
  return [logger = std::move(logger), config = std::move(config), pid](Context& ctx) -> boost::asio::awaitable<void> {
    const auto start = std::chrono::steady_clock::now();
    LogParams p;
    p.Request = &ctx.request;
    p.Hostname = hostName();
    p.Pid = pid;
    p.ClientIP = escapeControl(clientIp(ctx.request, ctx.peerAddress));
    p.Method = std::string(ctx.request.method_string());
    p.Path = logPath(ctx.target.path, ctx.target.rawQuery);
    if (logger.Debug) p.RequestHeader = requestHeaderJson(ctx.request);

    const bool proxied = ctx.target.path.rfind("/qvapi/", 0) == 0;
    std::optional<responseBodyWriter> capture;
    if (logger.Debug && proxied) capture.emplace(ctx.response);

    co_await ctx.next();

    p.TimeStamp = requestEndTime(std::chrono::system_clock::now());
    p.Latency = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start);
    p.StatusCode = ctx.response.status();
    p.ErrorMessage = formatErrors(ctx.errors);
    if (proxied) {
      // The node's host and port and the path the proxy asks it for, as parseProxyUrl makes them.
      const std::string& qvhost = ctx.param("qvhost");
      const std::string& qvapi = ctx.param("qvapi");
      char port[16];
      auto [portEnd, ec] = std::to_chars(port, port + sizeof port, config.BackEndPort);
      p.ProxyPath.reserve(qvhost.size() + 8 + 4 + qvapi.size());
      p.ProxyPath += qvhost;
      p.ProxyPath += ':';
      p.ProxyPath.append(port, portEnd);
      p.ProxyPath += "/api";
      p.ProxyPath += qvapi;
      if (capture) {
        p.ProxyResponseBody.reserve(capture->body().size());
        for (char c : capture->body())
          if (c != '\r' && c != '\n') p.ProxyResponseBody += c;
      }
    }
    logger.Output(logger.Formatter(p));
  };
}

}  // namespace qv
