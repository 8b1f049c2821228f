// The proxy and the allow-list on a running qvwmc, against the stub node.
#include "process_support.hpp"
#include "gunzip.hpp"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>

#include <gtest/gtest.h>

#include <thread>

namespace qvtest {
namespace {

namespace net = boost::asio;
using tcp = net::ip::tcp;

// A log line can appear after the browser has its answer, so tests wait for it rather than read
// once. The output is passed as a callable, which lets the wait fetch it anew until `count` lines
// hold the needle.
std::string waitForLog(const Process& p, const std::string& needle, std::size_t count = 1) {
  return waitForLines([&] { return p.out(); }, needle, count);
}

// Runs a plain-text stub node and a server that forwards to it. Members are destroyed in reverse
// order: the server goes first, then the node, then the directory both were given.
class Proxy : public ::testing::Test {
 protected:
  TempDir dir;
  StubNode node{dir.path};
  std::unique_ptr<Server> server;
  void SetUp() override {
    // Written before the server starts in this directory, since the settings are to apply from its
    // first request.
    writeFile(dir.file("config.ini"), "use_http_api = yes\n");
    // The -debug option is needed by the tests that look for request headers and answer bodies in
    // the log.
    server = std::make_unique<Server>(dir.path, std::vector<std::string>{"-backend_port=" + std::to_string(node.port), "-debug"});
  }
};

TEST_F(Proxy, ForwardsPathQueryAndHeaders) {
  Response r = request(server->port, "GET", "/qvapi/localhost/qdb/a%2Fb%20c?x=1&y=%2F",
                       {{"Authorization", "token-abc"},
                        {"Cookie", "s=1"},
                        {"X-Forwarded-For", "203.0.113.7"},
                        {"Connection", "X-Private, close"},
                        {"X-Private", "dropped"},
                        {"Keep-Alive", "timeout=5"},
                        {"Proxy-Authorization", "Basic x"},
                        {"Te", "trailers, deflate"},
                        {"Upgrade", "websocket"}});
  ASSERT_EQ(r.status, 200) << r.body;
  const std::string& seen = r.body;  // the stub echoes what it received
  // The path is decoded and encoded again: %2F turns into a plain slash while %20 stays a needed
  // escape. The query is passed on untouched, so its %2F survives.
  EXPECT_EQ(seen.rfind("GET /api/qdb/a/b%20c?x=1&y=%2F\n", 0), 0u) << seen;
  EXPECT_NE(seen.find("\nHost: localhost:" + std::to_string(node.port) + "\n"), std::string::npos) << seen;
  EXPECT_NE(seen.find("\nAuthorization: token-abc\n"), std::string::npos);
  EXPECT_NE(seen.find("\nCookie: s=1\n"), std::string::npos);
  // The address of the connection is appended to the list the browser sent, not put in its place.
  EXPECT_NE(seen.find("\nX-Forwarded-For: 203.0.113.7, 127.0.0.1\n"), std::string::npos) << seen;
  // Of the Te values just "trailers" may pass, because the proxy relays trailers.
  EXPECT_NE(seen.find("\nTe: trailers\n"), std::string::npos) << seen;
  // User-Agent is not among the headers given above, so finding it here would mean that the proxy
  // had added one of its own.
  for (const char* gone : {"X-Private", "Keep-Alive", "Proxy-Authorization", "Upgrade", "Connection", "User-Agent"})
    EXPECT_EQ(seen.find(std::string("\n") + gone + ":"), std::string::npos) << gone << " in " << seen;

  std::string out = waitForLog(*server->process, "/qvapi/localhost/qdb/");
  auto line = linesWith(out, "/qvapi/localhost/qdb/");
  ASSERT_EQ(line.size(), 1u) << out;
  // The log shows the path decoded, with a real space, but the query as it was sent.
  EXPECT_NE(line[0].find("\"GET /qvapi/localhost/qdb/a/b c?x=1&y=%2F HTTP/1.1\" 200 "), std::string::npos) << line[0];
  EXPECT_NE(line[0].find(" | localhost:" + std::to_string(node.port) + "/api/qdb/a/b c | {"), std::string::npos);
  EXPECT_NE(line[0].find("\"Authorization\":[\"*\"]"), std::string::npos) << line[0];
  // The closing quote in the needle limits the match to a JSON header value; the token in the
  // echoed body is followed by other text.
  EXPECT_EQ(line[0].find("token-abc\""), std::string::npos) << "the token stands only in the echoed body";
}

TEST_F(Proxy, KeepsABareQueryMarkAndAddsNone) {
  // Template calls with an empty query record end in "?", and nodes tell that from no query.
  for (auto [sent, forwarded] : {std::pair{"/qvapi/localhost/qdb/t?", "GET /api/qdb/t?\n"},
                                 std::pair{"/qvapi/localhost/qdb/t", "GET /api/qdb/t\n"}}) {
    Response r = request(server->port, "GET", sent);
    ASSERT_EQ(r.status, 200) << r.body;
    // The needle ends in a line break, so a question mark that was added or lost makes the
    // comparison fail.
    EXPECT_EQ(r.body.rfind(forwarded, 0), 0u) << r.body;
  }
}

TEST_F(Proxy, PassesNodeStatusesAndHeadersUnchanged) {
  // Error statuses of the node are answers like any other and must not be turned into a 502.
  for (int status : {200, 401, 404, 500, 503}) {
    Response r = request(server->port, "GET", "/qvapi/localhost/status/" + std::to_string(status));
    EXPECT_EQ(r.status, status);
    EXPECT_EQ(r.body, "status " + std::to_string(status));
    EXPECT_EQ(r.count("cache-control"), 2u) << "ours and the node's";
    EXPECT_EQ(r.header("x-frame-options"), "DENY");
  }
  Response interim = request(server->port, "GET", "/qvapi/localhost/interim");
  EXPECT_EQ(interim.status, 200);
  // The interim answer must not be taken for the real one: the browser gets the final status and
  // body.
  EXPECT_EQ(interim.body, "final");
  Response hop = request(server->port, "GET", "/qvapi/localhost/hop");
  EXPECT_EQ(hop.header("x-node"), "stub");
  // Headers meant for one hop are removed from answers too, while ordinary ones such as X-Node
  // pass.
  EXPECT_EQ(hop.count("x-hop"), 0u);
  EXPECT_EQ(hop.count("keep-alive"), 0u);
}

// The stub's /api/large answer: `kb` KiB of 64-byte lines, line i reading i in 63 digits.
void expectNumberedLines(const std::string& body, int kb) {
  // Checked first, because the loop relies on whole 64-byte lines. A failed ASSERT leaves this
  // helper only; the calling test goes on.
  ASSERT_EQ(body.size(), static_cast<std::size_t>(kb) * 1024);
  // 63 digits, a line break and the closing zero that snprintf writes make 65 bytes.
  char line[65];
  for (std::size_t at = 0, i = 0; at < body.size(); at += 64, ++i) {
    std::snprintf(line, sizeof line, "%063zu\n", i);
    ASSERT_EQ(body.compare(at, 64, line, 64), 0) << "line " << i << " reads " << body.substr(at, 64);
  }
}

TEST_F(Proxy, RelaysALargeAnswerWhole) {
  // 4096 KiB are 4194304 bytes or 65536 numbered lines, so a lost, repeated or swapped block shows
  // up at the exact line.
  Response r = request(server->port, "GET", "/qvapi/localhost/large?kb=4096");
  ASSERT_EQ(r.status, 200);
  EXPECT_EQ(r.header("content-length"), "4194304");
  expectNumberedLines(r.body, 4096);
}

TEST_F(Proxy, CompressesOnlyLargeAnswersOfKnownLengthForABrowserThatTakesGzip) {
  const std::pair<std::string, std::string> gzip{"Accept-Encoding", "gzip, deflate, br"};
  Response large = request(server->port, "GET", "/qvapi/localhost/large?kb=4096", {gzip});
  ASSERT_EQ(large.status, 200);
  EXPECT_EQ(large.header("content-encoding"), "gzip");
  EXPECT_EQ(large.header("vary"), "Accept-Encoding");
  // The compressed size is not known when the header goes out, so the node's length must be
  // dropped; keeping it would make the browser wait for bytes that never come.
  EXPECT_EQ(large.count("content-length"), 0u);
  // 4194304 / 5 is 838860 bytes, a loose bound that the repetitive lines stay well below whatever
  // the compression level.
  EXPECT_LT(large.body.size(), 4096u * 1024 / 5);
  expectNumberedLines(gunzip(large.body), 4096);
  // The debug log shows the answer's text, not its compressed bytes.
  auto logged = linesWith(waitForLog(*server->process, "/qvapi/localhost/large?kb=4096"), "/qvapi/localhost/large?kb=4096");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_TRUE(logged[0].ends_with(std::string(58, '0') + "65535")) << logged[0].substr(logged[0].size() - 80);

  // Small answers, streamed ones and answers to a browser that asked for no gzip pass as they are.
  for (const auto& [target, headers] : std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>{
           {"/qvapi/localhost/hello", {gzip}},
           {"/qvapi/localhost/chunks?n=3&delay=1", {gzip}},
           {"/qvapi/localhost/large?kb=64", {{"Accept-Encoding", "gzip;q=0, br"}}}}) {
    // The three cases each miss one condition: a short body, an unknown length, and a browser that
    // names gzip but refuses it with q=0.
    Response r = request(server->port, "GET", target, headers);
    EXPECT_EQ(r.status, 200) << target;
    EXPECT_EQ(r.count("content-encoding"), 0u) << target;
  }
}

TEST_F(Proxy, RelaysRequestBodies) {
  // Large enough that the body is unlikely to fit in one read, so relaying in pieces is exercised.
  const std::string body(200000, 'b');
  Response r = request(server->port, "POST", "/qvapi/localhost/echo", {{"Content-Type", "text/plain"}}, body);
  ASSERT_EQ(r.status, 200);
  EXPECT_NE(r.body.find("\nContent-Length: 200000\n"), std::string::npos);
  EXPECT_TRUE(r.body.ends_with("\n\n" + body));

  // Sent raw to control the chunk borders. The pieces of 5 and 6 bytes must reach the node as one
  // body, "hello world", without the chunk sizes in it.
  std::string chunked = rawExchange(server->port,
                                    "PUT /qvapi/localhost/echo HTTP/1.1\r\nHost: x\r\nConnection: close\r\n"
                                    "Transfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n6\r\n world\r\n0\r\n\r\n");
  EXPECT_NE(chunked.find("PUT /api/echo"), std::string::npos) << chunked;
  EXPECT_NE(chunked.find("\n\nhello world"), std::string::npos) << chunked;
}

TEST_F(Proxy, StreamsTheAnswerWhileTheNodeWorks) {
  net::io_context ioc;
  tcp::socket s(ioc);
  s.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(server->port)));
  net::write(s, net::buffer(std::string("GET /qvapi/localhost/stream HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")));
  net::streambuf buf;
  // The first line arrives although the stub withholds the rest until it is released.
  net::read_until(s, buf, "first line\n");
  // read_until may take in more than the marker, so this copy holds whatever has arrived so far,
  // header included. The absence of the second line shows that the proxy did not wait for the
  // whole answer.
  std::string head(net::buffers_begin(buf.data()), net::buffers_end(buf.data()));
  EXPECT_NE(head.find("Transfer-Encoding: chunked"), std::string::npos) << head;
  EXPECT_EQ(head.find("second line"), std::string::npos);
  // Goes straight to the node, past the proxy, and lets the stub finish the answer that is still
  // open.
  EXPECT_EQ(request(node.port, "GET", "/api/release").status, 200);
  boost::system::error_code ec;
  // Reads until the server closes. The error_code form is needed because the end of the stream is
  // reported as an error and would otherwise throw. New bytes are added behind those already in
  // `buf`.
  net::read(s, buf, ec);
  std::string all(net::buffers_begin(buf.data()), net::buffers_end(buf.data()));
  EXPECT_NE(all.find("second line\n"), std::string::npos) << all;
  // The node's trailer must stand after the last chunk and before the closing blank line, or the
  // browser would not see it as a trailer.
  EXPECT_NE(all.find("0\r\nQvapi-Trailer: done\r\n\r\n"), std::string::npos) << all;

  std::string out = waitForLog(*server->process, "/qvapi/localhost/stream");
  // The log removes the line break between the two lines, so their texts touch.
  EXPECT_NE(out.find("| first linesecond line\n"), std::string::npos) << out;
}

TEST_F(Proxy, DebugLogShowsTheBodyWithoutLineBreaks) {
  Response r = request(server->port, "GET", "/qvapi/localhost/multiline");
  // The body holds \n, \r\n and a lone \r. The browser gets them unchanged, while the log drops
  // all three so the entry stays on one line.
  EXPECT_EQ(r.body, "{\n  \"a\": 1,\r\n  \"b\": \"<x>\"\r}\n");
  std::string out = waitForLog(*server->process, "/qvapi/localhost/multiline");
  auto line = linesWith(out, "/qvapi/localhost/multiline");
  ASSERT_EQ(line.size(), 1u);
  EXPECT_TRUE(line[0].ends_with(" | {  \"a\": 1,  \"b\": \"<x>\"}")) << line[0];
}

TEST_F(Proxy, AnAnswerThatBreaksOffEndsEarlyAndIsLogged) {
  Response r = request(server->port, "GET", "/qvapi/localhost/break");
  // The header had already gone out when the node broke off, so the status can no longer become
  // 502; the early end and the log entry are the remaining signs.
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "0123456789");
  EXPECT_EQ(r.count("x-test-read-error"), 1u) << "the browser sees the answer end early";
  std::string out = waitForLog(*server->process, "/qvapi/localhost/break");
  EXPECT_NE(out.find("\"Error #01: "), std::string::npos) << out;
  // The server keeps serving.
  EXPECT_EQ(request(server->port, "GET", "/qvapi/localhost/hello").body, "hello");
}

TEST_F(Proxy, AChunkedAnswerThatBreaksOffNeverLooksComplete) {
  std::string answer = rawExchange(server->port, "GET /qvapi/localhost/chunkbreak HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_NE(answer.find("partial line\n"), std::string::npos) << answer;
  // The needle starts with the line break that ends the previous chunk, so it matches a real last
  // chunk and not a chunk size that happens to end in 0.
  EXPECT_EQ(answer.find("\r\n0\r\n\r\n"), std::string::npos) << "no last chunk: " << answer;
  std::string out = waitForLog(*server->process, "/qvapi/localhost/chunkbreak");
  EXPECT_NE(out.find("\"Error #01: "), std::string::npos) << out;
}

TEST_F(Proxy, ReusedNodeConnectionsKeepWorking) {
  // A node connection left with unread bytes, or closed without notice, would spoil one of the
  // later answers.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(request(server->port, "GET", "/qvapi/localhost/hello").body, "hello");
}

TEST_F(Proxy, ACallOnANodeConnectionClosedWhileIdleIsSentAgain) {
  // One browser connection keeps both calls on one event loop, so the second takes the node
  // connection that the node closed after the first.
  std::string answers = rawExchange(server->port,
                                    "GET /qvapi/localhost/hangup HTTP/1.1\r\nHost: x\r\n\r\n"
                                    "GET /qvapi/localhost/hello HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  // Two status lines mean that the second call was not answered with 502 when its node connection
  // turned out to be closed.
  EXPECT_EQ(linesWith(answers, "HTTP/1.1 200 OK").size(), 2u) << answers;
  EXPECT_TRUE(answers.ends_with("hello")) << answers;
}

TEST(ProxyFailures, UnreachableNodeGives502AndAProxyErrorLine) {
  TempDir dir;
  writeFile(dir.file("config.ini"), "use_http_api = 1\n");
  // Nothing is started on this port, so the connection attempt is refused at once and no timeout
  // has to pass.
  int closedPort = freePort();
  Server server(dir.path, {"-backend_port=" + std::to_string(closedPort)});
  Response r = request(server.port, "GET", "/qvapi/127.0.0.1/qdb/status");
  EXPECT_EQ(r.status, 502);
  EXPECT_TRUE(r.body.empty());
  std::string out = waitForLog(*server.process, "\" 502 ");
  EXPECT_EQ(linesWith(out, "\" 502 ").size(), 1u) << out;
  // The access log goes to standard output and the proxy failure to standard error, with one line
  // for the one failed call.
  auto errors = linesWith(server.process->err(), "http: proxy error: ");
  ASSERT_EQ(errors.size(), 1u) << server.process->err();
  EXPECT_EQ(errors[0][4], '/');  // "yyyy/mm/dd hh:mm:ss http: proxy error: ..."
  // The date takes 10 characters and the time 8, each followed by a space: 11 + 9 = 20.
  EXPECT_EQ(errors[0].find("http: proxy error: "), 20u) << errors[0];
}

TEST(AllowList, RefusesUnlistedNodesAndNeverReachesAnotherPort) {
  TempDir dir;
  StubNode node(dir.path);
  // Names are trimmed when the list is read, so " node2" counts as node2.
  writeFile(dir.file("config.ini"),
            "use_http_api = true\nuse_proxy_allow_list = true\nproxy_allow_list = localhost, node2\n");
  Server server(dir.path, {"-backend_port=" + std::to_string(node.port)});

  EXPECT_EQ(request(server.port, "GET", "/qvapi/localhost/hello").body, "hello");
  // The list is compared as text: another case, or an address of the same machine, is not
  // "localhost" and is refused although it would reach the node.
  for (const char* refused : {"/qvapi/Localhost/hello", "/qvapi/127.0.0.1/hello", "/qvapi/[::1]/hello"}) {
    Response r = request(server.port, "GET", refused);
    EXPECT_EQ(r.status, 403) << refused;
    EXPECT_TRUE(r.body.empty());
  }
  const long before = node.hits();
  Response sneaky = request(server.port, "GET", "/qvapi/localhost:" + std::to_string(node.port) + "/hello");
  // The name carries a port of its own. The answer is 502 rather than 403, so the call passed the
  // list and failed later; the hit count then shows that the node was not reached.
  EXPECT_EQ(sneaky.status, 502);
  EXPECT_EQ(node.hits(), before) << "the call must never reach the other port";

  // Waits for three entries, since the refusals may be logged after their answers arrived.
  std::string out = waitForLog(*server.process, "\" 403 ", 3);
  auto refusedLines = linesWith(out, "\" 403 ");
  ASSERT_EQ(refusedLines.size(), 3u) << out;
  // Lines of separate requests may come in either order.
  EXPECT_EQ(linesWith(out, "| Localhost:" + std::to_string(node.port) + "/api/hello |").size(), 1u) << out;
}

TEST(AllowList, EmptyListRefusesEverything) {
  TempDir dir;
  // The list is switched on without any names. That must mean that nothing is allowed, not that
  // the check is skipped.
  writeFile(dir.file("config.ini"), "use_proxy_allow_list = on\n");
  Server server(dir.path, {});
  EXPECT_EQ(request(server.port, "GET", "/qvapi/localhost/x").status, 403);
}

// Gives each test its own certificates. The directory is declared first because the key material
// is created in it.
class TlsNodes : public ::testing::Test {
 protected:
  TempDir dir;
  TestPki pki{dir.path};
};

TEST_F(TlsNodes, RelaysALargeAnswerWhole) {
  StubNode node(dir.path, {"--tls-cert", pki.serverCert, "--tls-key", pki.serverKey});
  // SSL_CERT_FILE makes OpenSSL trust the test authority, but just for this server process; the
  // machine's own trust store is left alone.
  Server server(dir.path, {"-backend_port=" + std::to_string(node.port)}, {"SSL_CERT_FILE=" + pki.caCert});
  for (int round = 0; round < 2; ++round) {  // the second on the kept-alive node connection
    Response r = request(server.port, "GET", "/qvapi/localhost/large?kb=4096");
    ASSERT_EQ(r.status, 200) << server.process->err();
    expectNumberedLines(r.body, 4096);
  }
}

TEST_F(TlsNodes, VerifiesTheNodeCertificate) {
  StubNode trusted(dir.path, {"--tls-cert", pki.serverCert, "--tls-key", pki.serverKey});
  // Differs from the other node in its certificate alone, so a failure can be put down to
  // verification.
  StubNode untrusted(dir.path, {"--tls-cert", pki.selfSignedCert, "--tls-key", pki.selfSignedKey});
  const std::vector<std::string> env{"SSL_CERT_FILE=" + pki.caCert};

  Server good(dir.path, {"-backend_port=" + std::to_string(trusted.port)}, env);
  // The certificate has to match the host as called, once as a DNS name and once as an IP address.
  for (const char* host : {"localhost", "127.0.0.1"}) {
    Response r = request(good.port, "GET", std::string("/qvapi/") + host + "/hello");
    EXPECT_EQ(r.status, 200) << host << ": " << good.process->err();
    EXPECT_EQ(r.body, "hello");
  }

  // Runs with the same trusted authority as the good server, which did not sign this node's
  // certificate.
  Server bad(dir.path, {"-backend_port=" + std::to_string(untrusted.port)}, env);
  Response r = request(bad.port, "GET", "/qvapi/localhost/hello");
  EXPECT_EQ(r.status, 502);
  EXPECT_TRUE(r.body.empty());
  // The error line may come after the 502, so this waits up to 500 times 10 ms, about five
  // seconds, and stops at the first output.
  for (int i = 0; i < 500 && bad.process->err().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(linesWith(bad.process->err(), "http: proxy error: ").size(), 1u) << bad.process->err();
}

}  // namespace
}  // namespace qvtest
