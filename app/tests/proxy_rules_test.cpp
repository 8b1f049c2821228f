/*
 * Checks the text rules that turn a client's request into a node address, by calling the functions
 * directly with literal input. The target parser and the router decide what was asked for,
 * parseProxyUrl builds the address, and splitHostPort takes its host apart again. The tests share
 * no state, so their order does not matter, and the table loops print the failing input.
 */
#include "node_connection.hpp"
#include "proxy.hpp"
#include "router.hpp"
#include "security_headers.hpp"
#include "url.hpp"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(ParseProxyUrl, BuildsTheTarget) {
  Config c;
  ProxyTarget t = parseProxyUrl("node1", "/qdb/status", "x=1", c);
  EXPECT_EQ(t.scheme, "https");
  EXPECT_EQ(t.host, "node1:5000");
  EXPECT_EQ(t.path, "/api/qdb/status");
  EXPECT_EQ(t.rawQuery, "x=1");

  c.UseHttpAPI = true;
  c.BackEndPort = 5443;
  t = parseProxyUrl("node1", "/", "", c);
  EXPECT_EQ(t.scheme, "http");
  EXPECT_EQ(t.host, "node1:5443");
  EXPECT_EQ(t.path, "/api/");
  // The port is appended without looking at the node text, so a node that already carries a port
  // ends up with two. The SplitHostPort test refuses exactly this string.
  EXPECT_EQ(parseProxyUrl("node1:8080", "/x", "", Config{}).host, "node1:8080:5000");
}

TEST(ArrayContains, ByteEqual) {
  // The empty entry makes empty text a match: it is compared like any other text.
  const std::vector<std::string> list{"node1", "node2", ""};
  const std::vector<std::pair<std::string, bool>> cases = {
      {"node1", true}, {"node2", true}, {"", true}, {"Node1", false},
      {"node1 ", false}, {"node", false}, {"node3", false}, {"[::1]", false},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(arrayContains(list, text), expected) << text;
  EXPECT_FALSE(arrayContains({}, "node1"));
}

TEST(SplitHostPort, RefusesWhatCannotBeDialled) {
  EXPECT_EQ(splitHostPort("node1:5000"), (std::pair<std::string, std::string>{"node1", "5000"}));
  EXPECT_EQ(splitHostPort("[::1]:5000"), (std::pair<std::string, std::string>{"::1", "5000"}));
  for (const char* bad : {"node1:8080:5000", ":5000", "[::1", "[::1]5000", "nodeonly"})
    EXPECT_THROW(splitHostPort(bad), ProxyError) << bad;
}

TEST(RequestTarget, DecodesAndReencodes) {
  // %2F turns into a plain slash in the path, while the raw query keeps its escapes.
  auto t = parseRequestTarget("/qvapi/node1/a%2Fb%20c?x=%2F&y=1");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->path, "/qvapi/node1/a/b c");
  EXPECT_EQ(t->rawQuery, "x=%2F&y=1");
  EXPECT_TRUE(t->hasQuery);
  EXPECT_TRUE(parseRequestTarget("/a?")->hasQuery);
  EXPECT_FALSE(parseRequestTarget("/a")->hasQuery);
  // A bare ?, # or % would be read by the receiver as the start of a query, a fragment or an
  // escape, so these must be encoded.
  EXPECT_EQ(escapePath("/api/a/b c?#%\n"), "/api/a/b%20c%3F%23%25%0A");
  EXPECT_EQ(escapePath("/api/x:y@z;a=b,c&d+e$f~g"), "/api/x:y@z;a=b,c&d+e$f~g");
  // In turn: empty, digits that are not hex, an escape cut short, neither a leading slash nor a
  // scheme, and a raw blank.
  for (const char* bad : {"", "/a%zz", "/a%2", "no-slash", "/a b"}) EXPECT_FALSE(parseRequestTarget(bad)) << bad;
  auto absolute = parseRequestTarget("http://host:1/qvgui/?a=b");
  ASSERT_TRUE(absolute);
  EXPECT_EQ(absolute->path, "/qvgui/");
}

TEST(Routes, MatchAndTrailingSlash) {
  using K = RouteMatch::Kind;
  // An Api match needs a non-empty node segment with a slash after it: /qvapi/n/ matches, /qvapi/n
  // and /qvapi//x do not.
  const std::vector<std::tuple<std::string, std::string, K>> cases = {
      {"GET", "/", K::Root},           {"POST", "/", K::None},
      {"GET", "/qvgui/", K::Static},   {"HEAD", "/qvgui/x", K::Static},
      {"POST", "/qvgui/x", K::None},   {"GET", "/qvgui", K::None},
      {"GET", "/qvapi/n/x", K::Api},   {"TRACE", "/qvapi/n/", K::Api},
      {"PROPFIND", "/qvapi/n/x", K::None}, {"GET", "/qvapi/n", K::None},
      {"GET", "/qvapi//x", K::None},   {"GET", "/qvapi", K::None},
  };
  for (const auto& [method, path, kind] : cases) EXPECT_EQ(Router::match(method, path).kind, kind) << method << path;

  auto params = Router::match("GET", "/qvapi/node1/qdb/status").params;
  ASSERT_EQ(params.size(), 2u);
  // Parameters are checked by position: the node first, then the remaining path with its leading
  // slash.
  EXPECT_EQ(params[0].second, "node1");
  EXPECT_EQ(params[1].second, "/qdb/status");

  // An empty third value means that no redirect is expected.
  const std::vector<std::tuple<std::string, std::string, std::string>> redirects = {
      {"GET", "/qvgui", "/qvgui/"},     {"HEAD", "/qvgui", "/qvgui/"},
      {"POST", "/qvgui", ""},           {"GET", "/qvapi/node1", "/qvapi/node1/"},
      {"DELETE", "/qvapi/node1", "/qvapi/node1/"}, {"GET", "/other", ""},
      {"GET", "/qvapi", ""},            {"GET", "/", ""},
  };
  for (const auto& [method, path, expected] : redirects)
    EXPECT_EQ(Router::trailingSlashRedirect(method, path), expected) << method << path;
}

TEST(SecurityHeaderChoice, ApiPathsNeedSevenCharacters) {
  // The shortest match includes the closing slash; the same text without it, or in capitals, does
  // not count.
  EXPECT_TRUE(isApiPath("/qvapi/"));
  EXPECT_TRUE(isApiPath("/qvapi/node1/x"));
  EXPECT_FALSE(isApiPath("/qvapi"));
  EXPECT_FALSE(isApiPath("/qvgui/"));
  EXPECT_FALSE(isApiPath("/QVAPI/x"));
}

}  // namespace
}  // namespace qv
