// The handler chain, the recovery step and the logger, run on a fake browser connection.
#include "logger.hpp"
#include "router.hpp"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/use_future.hpp>

#include <gtest/gtest.h>

namespace qv {
namespace {

namespace net = boost::asio;
namespace http = boost::beast::http;

// Browser connection held in memory. It collects the bytes written in `sent` and reports a request
// without a body, so a handler that reads gets zero bytes at once.
class FakeClient : public ClientIo {
 public:
  bool broken = false;
  std::string sent;
  net::awaitable<void> write(std::span<const net::const_buffer> buffers) override {
    // Thrown before anything is appended, so `sent` stays empty on a broken connection. As this is
    // a coroutine, the exception reaches whoever awaits the write.
    if (broken) throw ClientConnectionError("write: Broken pipe");
    for (const auto& b : buffers) sent.append(static_cast<const char*>(b.data()), b.size());
    co_return;
  }
  net::awaitable<std::size_t> readBody(char*, std::size_t) override { co_return 0; }
  bool bodyComplete() const override { return true; }
};

struct Outcome {
  std::string sent;
  std::string logLine;
  int status;
};

// Runs `handlers` behind the logger and the recovery step for GET `target`.
Outcome run(std::vector<Handler> handlers, bool brokenClient = false, const std::string& target = "/qvgui/x") {
  qv::RequestHead req;
  req.method(http::verb::get);
  req.target(target);
  req.version(11);
  FakeClient client;
  client.broken = brokenClient;
  ResponseWriter writer(client, 11, false, true);
  Context ctx(req, *parseRequestTarget(target), "192.0.2.1", client, writer);
  std::string line;
  LoggerConfig logger;
  // The view is copied into `line`, since the text behind it need not outlive the call.
  logger.Output = [&](std::string_view l) { line = l; };
  // The logger must come first: it wraps the recovery step and so sees the status and errors
  // recorded there after a handler failed.
  std::vector<Handler> chain{CustomLogger(logger, Config{}), Recovery()};
  chain.insert(chain.end(), handlers.begin(), handlers.end());
  // The context keeps a pointer to the chain, which must be complete before next() starts and stay
  // alive until the loop has run.
  ctx.handlers = &chain;
  net::io_context ioc;
  auto done = net::co_spawn(ioc, ctx.next(), net::use_future);
  ioc.run();
  // get() follows run() because this thread also drives the loop; waiting earlier would block
  // forever. It rethrows an exception that escaped the chain, which fails the test.
  done.get();
  return {client.sent, line, writer.status()};
}

TEST(Recovery, FailureBeforeTheAnswerBecomes500WithoutBody) {
  Outcome o = run({[](Context&) -> net::awaitable<void> {
    throw std::runtime_error("boom");
    // Never reached, but without it the lambda would be no coroutine and would throw while being
    // called.
    co_return;
  }});
  EXPECT_EQ(o.sent.rfind("HTTP/1.1 500 Internal Server Error\r\n", 0), 0u) << o.sent;
  EXPECT_NE(o.sent.find("Content-Length: 0\r\n"), std::string::npos);
  EXPECT_TRUE(o.sent.ends_with("\r\n\r\n"));
  EXPECT_NE(o.logLine.find("\" 500 "), std::string::npos) << o.logLine;
}

TEST(Recovery, BrokenConnectionIsRecordedAsTheRequestError) {
  Outcome o = run({[](Context& ctx) -> net::awaitable<void> { co_await ctx.response.send(200, "text/plain", "hi"); }},
                  true);
  EXPECT_TRUE(o.sent.empty());
  // The status was chosen before the write failed, so the log shows 200 together with the error,
  // not 500.
  EXPECT_NE(o.logLine.find("\" 200 "), std::string::npos) << o.logLine;
  EXPECT_NE(o.logLine.find("\"Error #01: write: Broken pipe\n\""), std::string::npos) << o.logLine;
}

TEST(Recovery, FailureAfterTheAnswerBeganIsRecorded) {
  Outcome o = run({[](Context& ctx) -> net::awaitable<void> {
    // With no length given the answer is chunked, so its end is marked by a last chunk that must
    // be missing here.
    ctx.response.writeHeader(std::nullopt);
    co_await ctx.response.write("partial");
    throw std::runtime_error("the node's answer broke off");
  }});
  EXPECT_NE(o.sent.find("partial"), std::string::npos);
  EXPECT_EQ(o.sent.find("0\r\n\r\n"), std::string::npos) << "the chunked answer must not look complete";
  EXPECT_NE(o.logLine.find("Error #01: the node's answer broke off\n"), std::string::npos) << o.logLine;
}

TEST(HandlerChain, AbortStopsLaterHandlersButTheLoggerStillWrites) {
  bool reached = false;
  Outcome o = run({[](Context& ctx) -> net::awaitable<void> { co_await ctx.abortWithStatus(403); },
                   [&reached](Context&) -> net::awaitable<void> {
                     // Would run if abortWithStatus left the rest of the chain in place.
                     reached = true;
                     co_return;
                   }},
                  false, "/qvapi/node1/x?token_password=abc");
  EXPECT_FALSE(reached);
  EXPECT_EQ(o.status, 403);
  EXPECT_NE(o.logLine.find("\"GET /qvapi/node1/x?token_password=* HTTP/1.1\" 403 "), std::string::npos) << o.logLine;
  // The password value must not appear anywhere in the line, not just be masked in the path.
  EXPECT_EQ(o.logLine.find("abc"), std::string::npos);
}

}  // namespace
}  // namespace qv
