// The router, the console files, the security headers and the log lines, on a running qvwmc.
#include "process_support.hpp"

#include <gtest/gtest.h>


namespace qvtest {
namespace {

// Header names are in lower case because exchange stores every name that way and Response::header
// looks up the exact key. The page test and the API test both loop over this list.
const std::vector<std::pair<std::string, std::string>> kCommonSecurityHeaders = {
    {"x-frame-options", "DENY"},
    {"strict-transport-security", "max-age=31536000; includeSubDomains; preload"},
    {"referrer-policy", "strict-origin-when-cross-origin"},
    {"x-content-type-options", "nosniff"},
    {"permissions-policy", "geolocation=(),microphone=(),camera=(),fullscreen=(self)"},
    {"cross-origin-resource-policy", "same-origin"},
    {"cross-origin-opener-policy", "same-origin"},
    {"cross-origin-embedder-policy", "require-corp"},
};
// This is compared as one whole string, so a changed order or spacing of directives fails the
// tests as well as a changed value.
const std::string kPagePolicy =
    "default-src 'self'; script-src 'self'; style-src 'self' 'unsafe-inline'; font-src 'self'; img-src 'self' "
    "data:; connect-src 'self'; object-src 'none'; frame-ancestors 'none'; base-uri 'self';";
const std::string kApiPolicy = "default-src 'none'; connect-src 'self';";

// Googletest builds a new fixture for each test, so every test gets its own server process and its
// log starts empty. The exact line counts below depend on that.
class Routes : public ::testing::Test {
 protected:
  // Must stay declared before server: the child runs in this folder and writes its output there.
  // Destruction goes in reverse, so the process is stopped before its folder is removed.
  TempDir dir;
  Server server{dir.path, {}};  // no config.ini in its folder: defaults
  Response get(const std::string& target, std::vector<std::pair<std::string, std::string>> h = {}) {
    return request(server.port, "GET", target, std::move(h));
  }
  // The output once `count` log lines are there.
  std::string logAfter(std::size_t count) {
    return waitForLines([&] { return server.process->out(); }, "QvWMC[", count);
  }
};

// The allow-list refuses every node, so /qvapi/ answers come without a node.
class ApiRoutes : public ::testing::Test {
 protected:
  TempDir dir;
  std::unique_ptr<Server> server;
  // The config file has to exist before the server starts, so server is a pointer filled here and
  // not a plain member as in Routes. The relative name refuse.ini is found because the child's
  // working folder is dir.path.
  void SetUp() override {
    writeFile(dir.file("refuse.ini"), "use_proxy_allow_list = true\nproxy_allow_list =\n");
    server = std::make_unique<Server>(dir.path, std::vector<std::string>{"-config=refuse.ini"});
  }
};

TEST_F(Routes, RedirectsRootAndTrailingSlashes) {
  Response root = get("/");
  EXPECT_EQ(root.status, 301);
  EXPECT_EQ(root.header("location"), "/qvgui");
  EXPECT_EQ(root.header("x-frame-options"), "DENY");  // the root redirect passes the middleware

  struct Case {
    std::string method, target;
    int status;
    std::string location;
  };
  // GET is redirected with 301, the other methods with 307, which obliges the client to repeat the
  // same method and body. A query string moves behind the added slash: /qvgui?x=1 becomes
  // /qvgui/?x=1.
  const std::vector<Case> cases = {
      {"GET", "/qvgui", 301, "/qvgui/"},
      {"GET", "/qvgui?x=1", 301, "/qvgui/?x=1"},
      {"HEAD", "/qvgui", 307, "/qvgui/"},
      {"GET", "/qvapi/node1", 301, "/qvapi/node1/"},
      {"POST", "/qvapi/node1", 307, "/qvapi/node1/"},
      {"DELETE", "/qvapi/node1", 307, "/qvapi/node1/"},
  };
  for (const auto& c : cases) {
    Response r = request(server.port, c.method, c.target);
    EXPECT_EQ(r.status, c.status) << c.method << " " << c.target;
    EXPECT_EQ(r.header("location"), c.location) << c.method << " " << c.target;
    EXPECT_EQ(r.count("x-frame-options"), 0u) << "a slash redirect comes before the middleware";
  }
  std::string out = logAfter(1);
  EXPECT_EQ(linesWith(out, "QvWMC[").size(), 1u) << out;  // only GET / is logged
  // The space after /qvgui ends the target, so a line for /qvgui/ would not match this needle.
  EXPECT_EQ(linesWith(out, "\"GET /qvgui ").size(), 0u);
}

TEST_F(Routes, ServesTheConsoleFiles) {
  Response index = get("/qvgui/");
  EXPECT_EQ(index.status, 200);
  EXPECT_EQ(index.header("content-type"), "text/html; charset=utf-8");
  EXPECT_NE(index.body.find("<div id=\"root\">"), std::string::npos);
  EXPECT_EQ(index.count("last-modified"), 0u);
  EXPECT_EQ(index.header("content-security-policy"), kPagePolicy);
  EXPECT_EQ(index.count("cache-control"), 0u);
  for (const auto& [name, value] : kCommonSecurityHeaders) EXPECT_EQ(index.header(name), value) << name;

  // HEAD has to announce the length of the body that GET sent, while sending none itself.
  Response head = request(server.port, "HEAD", "/qvgui/");
  EXPECT_EQ(head.status, 200);
  EXPECT_EQ(head.header("content-length"), std::to_string(index.body.size()));
  EXPECT_TRUE(head.body.empty());

  const std::vector<std::pair<std::string, std::string>> types = {
      {"/qvgui/manifest.json", "application/json"},
      {"/qvgui/robots.txt", "text/plain; charset=utf-8"},
      {"/qvgui/symbol-tarvik.png", "image/png"},
  };
  for (const auto& [path, type] : types) {
    Response r = get(path);
    EXPECT_EQ(r.status, 200) << path;
    EXPECT_EQ(r.header("content-type"), type) << path;
  }

  Response listing = get("/qvgui/assets/");
  EXPECT_EQ(listing.status, 200);
  EXPECT_EQ(listing.header("content-type"), "text/html; charset=utf-8");
  // The script's full name is not fixed here, only its start, so the test reads it from the folder
  // listing.
  EXPECT_EQ(linesWith(listing.body, "<a href=\"index-").size(), 2u) << listing.body;
  const auto jsEnd = listing.body.find(".js\"");
  // Stops the test here, because the arithmetic below makes no sense on npos.
  ASSERT_NE(jsEnd, std::string::npos) << listing.body;
  const auto jsStart = listing.body.rfind('"', jsEnd) + 1;
  // In <a href="index-ab.js"> the quote before the name is at 8 and .js" starts at 17. So jsStart
  // is 9 and the length is 17 + 3 - 9 = 11, which gives index-ab.js without its quotes.
  const std::string script = listing.body.substr(jsStart, jsEnd + 3 - jsStart);
  Response js = get("/qvgui/assets/" + script);
  EXPECT_EQ(js.status, 200) << script;
  EXPECT_EQ(js.header("content-type"), "text/javascript; charset=utf-8");

  // These two redirects are relative, unlike the router's slash redirects. From /qvgui/assets,
  // assets/ leads to /qvgui/assets/, and from /qvgui/index.html, ./ leads to /qvgui/.
  Response folder = get("/qvgui/assets");
  EXPECT_EQ(folder.status, 301);
  EXPECT_EQ(folder.header("location"), "assets/");
  Response indexFile = get("/qvgui/index.html");
  EXPECT_EQ(indexFile.status, 301);
  EXPECT_EQ(indexFile.header("location"), "./");
}

TEST_F(Routes, ByteRanges) {
  // The full answer supplies the expected bytes and total size, so the test does not depend on the
  // file's exact length.
  Response whole = get("/qvgui/robots.txt");
  Response one = get("/qvgui/robots.txt", {{"Range", "bytes=0-9"}});
  EXPECT_EQ(one.status, 206);
  // Both ends of a byte range are inclusive, so 0-9 means ten bytes.
  EXPECT_EQ(one.body, whole.body.substr(0, 10));
  EXPECT_EQ(one.header("content-range"), "bytes 0-9/" + std::to_string(whole.body.size()));

  Response two = get("/qvgui/robots.txt", {{"Range", "bytes=0-1,4-5"}});
  EXPECT_EQ(two.status, 206);
  // rfind with position 0 can only match at the start, so this is a prefix test; the boundary text
  // that follows is left open.
  EXPECT_EQ(two.header("content-type").rfind("multipart/byteranges; boundary=", 0), 0u);
  EXPECT_NE(two.body.find("Content-Range: bytes 4-5/"), std::string::npos);

  // A range that starts past the end of the file cannot be met. The 416 answer then gives a star
  // in place of the range, and the real size.
  Response beyond = get("/qvgui/robots.txt", {{"Range", "bytes=99999-"}});
  EXPECT_EQ(beyond.status, 416);
  EXPECT_EQ(beyond.header("content-range"), "bytes */" + std::to_string(whole.body.size()));
}

TEST_F(Routes, NotFoundIsJsonWithThePagePolicy) {
  // The cases cover a missing file, an unknown path, a wrong method, a prefix without its slash, a
  // file name with a slash added and a method no route takes. /qvapi does not start with /qvapi/,
  // so it expects the page policy; only the PROPFIND target expects the API policy.
  for (const auto& [method, target] : std::vector<std::pair<std::string, std::string>>{
           {"GET", "/qvgui/nothing.js"}, {"GET", "/anything"}, {"POST", "/qvgui/index.html"},
           {"GET", "/qvapi"}, {"GET", "/qvgui/robots.txt/"}, {"PROPFIND", "/qvapi/node1/x"}}) {
    Response r = request(server.port, method, target);
    EXPECT_EQ(r.status, 404) << method << " " << target;
    EXPECT_EQ(r.header("content-type"), "application/json; charset=utf-8");
    EXPECT_EQ(r.body, "{\"error\":\"Not Found\"}");
    // A path under /qvapi/ gets the API policy even when no route matches.
    EXPECT_EQ(r.header("content-security-policy"), target.rfind("/qvapi/", 0) == 0 ? kApiPolicy : kPagePolicy);
  }
}

TEST_F(Routes, LogLinesAndForgedLineBreaks) {
  get("/qvgui/", {{"User-Agent", "tester/1.0"}});
  // Decoded, %0A is a line feed, which would let a client start a log line of its own. The log
  // must keep it encoded, although %20 is shown as a space.
  Response forged = get("/qvgui/%0AFAKE%20line");
  EXPECT_EQ(forged.status, 404);
  // The child's output is read from a file and a line may arrive after its answer, so the test
  // waits for both lines.
  std::string out = logAfter(2);
  ASSERT_EQ(linesWith(out, "QvWMC[").size(), 2u) << out;
  auto index = linesWith(out, "\"GET /qvgui/ HTTP/1.1\"");
  ASSERT_EQ(index.size(), 1u) << out;
  // The match starts at the level and stops after the status, which leaves out the parts that
  // differ from run to run.
  EXPECT_NE(index[0].find(": INFO:qvwmc web server:::016999:127.0.0.1 - \"GET /qvgui/ HTTP/1.1\" 200 "),
            std::string::npos) << index[0];
  EXPECT_TRUE(index[0].ends_with("ms \"tester/1.0\" \"\" |  |  | ")) << index[0];
  auto forgedLines = linesWith(out, "FAKE");
  ASSERT_EQ(forgedLines.size(), 1u) << "one request, one line: " << out;
  EXPECT_NE(forgedLines[0].find("\"GET /qvgui/%0AFAKE line HTTP/1.1\" 404 "), std::string::npos) << forgedLines[0];
}

TEST_F(Routes, MalformedRequestsGet400AndTheServerKeepsServing) {
  // In turn: no valid request line, a header without a colon, a bad percent escape, and HTTP/1.1
  // without Host. They go through rawExchange because request adds a Host and builds the request
  // line itself. rawExchange returns only when the connection ends, so the server must also close
  // it after a 400.
  for (const std::string bad : {"NOT A REQUEST\r\n\r\n", "GET /qvgui/ HTTP/1.1\r\nBad Header\r\n\r\n",
                                "GET /a%zz HTTP/1.1\r\nHost: x\r\n\r\n", "GET /qvgui/ HTTP/1.1\r\n\r\n"}) {
    std::string answer = rawExchange(server.port, bad);
    EXPECT_EQ(answer.rfind("HTTP/1.1 400", 0), 0u) << bad << " -> " << answer;
  }
  // A header field of 100000 bytes is well formed but too large, so it gets 431 and not 400.
  std::string huge = "GET /qvgui/ HTTP/1.1\r\nHost: x\r\nX-Big: " + std::string(100000, 'a') + "\r\n\r\n";
  EXPECT_EQ(rawExchange(server.port, huge).rfind("HTTP/1.1 431", 0), 0u);
  EXPECT_EQ(get("/qvgui/").status, 200);
}

TEST_F(Routes, KeepAliveServesSeveralRequestsOnOneConnection) {
  // Both requests leave in one write. The second asks for the connection to be closed, which is
  // what ends the read loop in rawExchange.
  std::string two = "GET /qvgui/robots.txt HTTP/1.1\r\nHost: x\r\n\r\nGET /nothing HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
  std::string answer = rawExchange(server.port, two);
  EXPECT_EQ(linesWith(answer, "HTTP/1.1 200 OK").size(), 1u) << answer;
  EXPECT_EQ(linesWith(answer, "HTTP/1.1 404 Not Found").size(), 1u) << answer;
}

TEST_F(ApiRoutes, ApiAnswersCarryTheApiPolicy) {
  Response r = request(server->port, "GET", "/qvapi/node1/qdb/status");
  EXPECT_EQ(r.status, 403);
  EXPECT_TRUE(r.body.empty());
  EXPECT_EQ(r.header("content-security-policy"), kApiPolicy);
  // Page answers carry no cache-control at all, as ServesTheConsoleFiles checks; API answers must
  // forbid storing.
  EXPECT_EQ(r.header("cache-control"), "no-store");
  for (const auto& [name, value] : kCommonSecurityHeaders) EXPECT_EQ(r.header(name), value) << name;
}

}  // namespace
}  // namespace qvtest
