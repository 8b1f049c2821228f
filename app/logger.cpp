#include "logger.hpp"

#include "url.hpp"

#include <boost/asio/post.hpp>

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

// Texts of the line being written, reused by every request of the thread: write() runs to its
// end without suspending, so one set per thread is enough.
struct Scratch {
  std::string line, path, clientIp, proxyPath, errors, responseBody;
};
thread_local Scratch scratch;

// Lines waiting for the end of the event loop's turn.
struct LineBatch {
  boost::asio::io_context* loop = nullptr;
  std::string pending;
  int fd = -1;
  bool flushQueued = false;
  static constexpr std::size_t kFlushAt = 64 * 1024;  // a long turn still writes in steps

  void flush() {
    if (pending.empty()) return;
    // A destination that fails loses these lines only; the other still gets them.
    writeAll(STDOUT_FILENO, pending);
    if (fd >= 0) writeAll(fd, pending);
    pending.clear();
  }
  ~LineBatch() { flush(); }
};
thread_local LineBatch batch;

void writeLine(int fd, std::string_view line) {
  if (!batch.loop) {
    writeAll(STDOUT_FILENO, line);
    if (fd >= 0) writeAll(fd, line);
    return;
  }
  if (batch.fd != fd) {
    batch.flush();
    batch.fd = fd;
  }
  batch.pending += line;
  if (batch.pending.size() >= LineBatch::kFlushAt) batch.flush();
  if (!batch.flushQueued && !batch.pending.empty()) {
    batch.flushQueued = true;
    // Runs after the handlers that are ready now, and always before the loop blocks again.
    boost::asio::post(*batch.loop, [] {
      batch.flushQueued = false;
      batch.flush();
    });
  }
}

}  // namespace

std::function<void(std::string_view)> logOutput(int fd) {
  return [fd](std::string_view line) { writeLine(fd, line); };
}

void batchLogLinesOn(boost::asio::io_context& loop) { batch.loop = &loop; }

void flushLogLines() { batch.flush(); }

RequestLogger::RequestLogger(LoggerConfig logger, int backEndPort)
    : config_(std::move(logger)), hostname_(hostName()), pid_(static_cast<long>(getpid())), backEndPort_(backEndPort) {
  if (!config_.Output) config_.Output = logOutput(-1);
}

RequestLog::RequestLog(const RequestLogger& logger, Context& ctx)
    : logger_(logger),
      start_(std::chrono::steady_clock::now()),
      proxied_(ctx.target.path.starts_with("/qvapi/")) {
  if (logger_.config_.Debug) {
    requestHeader_ = requestHeaderJson(ctx.request);
    if (proxied_) capture_.emplace(ctx.response);
  }
}

void RequestLog::write(Context& ctx) {
  Scratch& s = scratch;
  LogParams p;
  p.Request = &ctx.request;
  p.Hostname = logger_.hostname_;
  p.Pid = logger_.pid_;
  p.TimeStamp = requestEndTime(std::chrono::system_clock::now());
  p.Latency = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start_);
  p.StatusCode = ctx.response.status();
  p.Method = ctx.request.method_string();
  p.RequestHeader = requestHeader_;

  // Without forwarding headers the client is the peer, an address with nothing to escape.
  const auto& req = ctx.request;
  if (req.find("X-Forwarded-For") == req.end() && req.find("X-Real-IP") == req.end()) {
    p.ClientIP = ctx.peerAddress;
  } else {
    s.clientIp = escapeControl(clientIp(req, ctx.peerAddress));
    p.ClientIP = s.clientIp;
  }
  if (ctx.target.rawQuery.empty() && !hasControl(ctx.target.path)) {
    p.Path = ctx.target.path;
  } else {
    s.path = logPath(ctx.target.path, ctx.target.rawQuery);
    p.Path = s.path;
  }
  if (!ctx.errors.empty()) {
    s.errors = formatErrors(ctx.errors);
    p.ErrorMessage = s.errors;
  }
  if (proxied_) {
    // The node's host and port and the path the proxy asks it for, as parseProxyUrl makes them.
    s.proxyPath.clear();
    s.proxyPath += ctx.param("qvhost");
    s.proxyPath += ':';
    char port[16];
    auto [portEnd, ec] = std::to_chars(port, port + sizeof port, logger_.backEndPort_);
    s.proxyPath.append(port, portEnd);
    s.proxyPath += "/api";
    s.proxyPath += ctx.param("qvapi");
    p.ProxyPath = s.proxyPath;
    if (capture_) {
      s.responseBody.clear();
      for (char c : capture_->body())
        if (c != '\r' && c != '\n') s.responseBody += c;
      p.ProxyResponseBody = s.responseBody;
    }
  }
  if (logger_.config_.Formatter) {
    logger_.config_.Output(logger_.config_.Formatter(p));
    return;
  }
  s.line.clear();
  appendLogLine(s.line, p);
  logger_.config_.Output(s.line);
}

Handler CustomLogger(LoggerConfig logger, Config config) {
  auto shared = std::make_shared<const RequestLogger>(std::move(logger), config.BackEndPort);
  return [shared](Context& ctx) -> boost::asio::awaitable<void> {
    RequestLog log(*shared, ctx);
    co_await ctx.next();
    log.write(ctx);
  };
}

}  // namespace qv
