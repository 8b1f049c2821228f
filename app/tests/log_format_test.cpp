/*
 * Checks the pieces of the access log line one by one, then the whole line as CustomLogFormatter
 * joins them. Time, latency, client address, path, request headers and error list each have a
 * formatter with its own table; the whole-line tests fill a LogParams by hand, so a failure there
 * with the tables passing points at the joining. Expected strings are compared byte for byte in
 * most tests, so a changed space or separator shows up. One test changes the TZ variable of the
 * process and puts it back before it returns.
 */
#include "context.hpp"
#include "log_format.hpp"

#include <gtest/gtest.h>

namespace qv {
namespace {

namespace http = boost::beast::http;

// Builds 2 January 2006, 15:04:05, a Monday, without asking the system clock or zone data. tm_year
// counts from 1900 and tm_mon from 0. Zone name and offset are independent arguments, so a case
// can pair an offset with an empty name.
LocalTime fixedTime(std::string zone, long offset) {
  LocalTime t;
  t.tm.tm_year = 2006 - 1900;
  t.tm.tm_mon = 0;
  t.tm.tm_mday = 2;
  t.tm.tm_wday = 1;
  t.tm.tm_hour = 15;
  t.tm.tm_min = 4;
  t.tm.tm_sec = 5;
  t.zone = std::move(zone);
  t.utcOffsetSeconds = offset;
  return t;
}

TEST(LogTime, ZoneAbbreviationOrNumericOffset) {
  // A name made of letters is written as it is. A signed number or an empty name is replaced by
  // the offset as hours and minutes: 5 * 3600 + 1800 seconds becomes +0530.
  const std::vector<std::tuple<std::string, long, std::string>> cases = {
      {"MST", -7 * 3600, "Mon 02 Jan 2006 15:04:05 MST"},
      {"UTC", 0, "Mon 02 Jan 2006 15:04:05 UTC"},
      {"+09", 9 * 3600, "Mon 02 Jan 2006 15:04:05 +0900"},
      {"-0330", -(3 * 3600 + 1800), "Mon 02 Jan 2006 15:04:05 -0330"},
      {"", 5 * 3600 + 1800, "Mon 02 Jan 2006 15:04:05 +0530"},
  };
  for (const auto& [zone, offset, expected] : cases) EXPECT_EQ(formatLogTime(fixedTime(zone, offset)), expected);
}

TEST(LogTime, RealZonesThroughLocaltime) {
  const char* old = getenv("TZ");
  // Copied before setenv, which may overwrite or free the text that getenv returned. Afterwards
  // the old pointer serves just to tell whether TZ was set.
  std::string saved = old ? old : "";
  setenv("TZ", "Asia/Tokyo", 1);
  tzset();
  // Tokyo is nine hours ahead, so 07:04:05 UTC must print as 16:04:05.
  auto t = std::chrono::system_clock::from_time_t(1136185445);  // 2006-01-02 07:04:05 UTC
  EXPECT_EQ(formatLogTime(toLocalTime(t)), "Mon 02 Jan 2006 16:04:05 JST");
  setenv("TZ", "America/Sao_Paulo", 1);  // abbreviation "-03" or "-02": written as an offset
  tzset();
  std::string s = formatLogTime(toLocalTime(t));
  // Either offset passes, because daylight saving in the installed zone data decides which one
  // applies.
  EXPECT_TRUE(s.ends_with(" -0200") || s.ends_with(" -0300")) << s;
  // An unset TZ must be unset again: an empty value would mean UTC instead of the system's zone.
  if (old) setenv("TZ", saved.c_str(), 1);
  else unsetenv("TZ");
  tzset();
}

TEST(LogLatency, ShortestPlainDecimal) {
  // Nanoseconds are written as milliseconds with trailing zeros dropped: 1234567 gives 1.234567
  // and 50000 gives 0.05. Very small and very large values must stay exact and never turn to
  // exponent form, which rules out a default floating-point print.
  const std::vector<std::pair<long long, std::string>> cases = {
      {1234567, "1.234567"}, {50000, "0.05"}, {12000000, "12"}, {0, "0"},
      {1, "0.000001"},       {123456789012, "123456.789012"},   {100, "0.0001"},
      {1000001, "1.000001"}, {1010, "0.00101"},                 {10, "0.00001"},
      {999999999999999, "999999999.999999"},                    {1000000000000000, "1000000000"},
  };
  for (const auto& [ns, expected] : cases) EXPECT_EQ(formatLatency(std::chrono::nanoseconds(ns)), expected) << ns;
}

qv::RequestHead requestWith(std::vector<std::pair<std::string, std::string>> headers) {
  qv::RequestHead req;
  req.method(http::verb::get);
  req.version(11);
  // insert adds a field even if the name is present, so a test can send the same header twice; set
  // would replace the first.
  for (auto& [k, v] : headers) req.insert(k, v);
  return req;
}

TEST(ClientIp, HeaderRules) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> headers;
    std::string expected;
  };
  // The first address in X-Forwarded-For wins, but one bad entry discards the whole header.
  // X-Real-IP comes next, then the address of the connection, here 10.9.9.9. A port suffix or a
  // leading zero makes an address bad.
  const std::vector<Case> cases = {
      {{}, "10.9.9.9"},
      {{{"X-Forwarded-For", "203.0.113.7, 10.0.0.1"}}, "203.0.113.7"},
      {{{"X-Forwarded-For", "2001:db8::1"}}, "2001:db8::1"},
      {{{"X-Forwarded-For", "203.0.113.7, nonsense"}}, "10.9.9.9"},
      {{{"X-Forwarded-For", "nonsense"}, {"X-Real-IP", "198.51.100.2"}}, "198.51.100.2"},
      {{{"X-Real-IP", "bad"}}, "10.9.9.9"},
      {{{"X-Forwarded-For", ""}}, "10.9.9.9"},
      {{{"X-Forwarded-For", "1.2.3.4:80"}}, "10.9.9.9"},
      {{{"X-Forwarded-For", "01.2.3.4"}}, "10.9.9.9"},
  };
  for (const auto& c : cases) EXPECT_EQ(clientIp(requestWith(c.headers), "10.9.9.9"), c.expected);
}

TEST(LogPath, MasksPasswordsAndEscapesControlCharacters) {
  // A masked parameter keeps its name as sent, even percent-encoded, and loses its value. The
  // match is case-sensitive, so Password=d stays, and a bare "password" has no value to hide.
  // Control characters in the decoded path become %XX, which keeps a forged line break from
  // starting a new log line; the query is still encoded and passes as it is.
  const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
      {"/qvgui/", "", "/qvgui/"},
      {"/qvapi/node1/qdb/status", "verbose=1", "/qvapi/node1/qdb/status?verbose=1"},
      {"/x", "db_user=sa&db_user_password=s3cret", "/x?db_user=sa&db_user_password=*"},
      {"/x", "password=a&b=c&Password=d", "/x?password=*&b=c&Password=d"},
      {"/x", "db%5Fpassword=a", "/x?db%5Fpassword=*"},
      {"/x", "password&a=1", "/x?password&a=1"},
      {"/qvgui/\nFAKE", "", "/qvgui/%0AFAKE"},
      {"/a\r\x7f\x01", "", "/a%0D%7F%01"},
      {"/a", "q=%0A", "/a?q=%0A"},
  };
  for (const auto& [path, query, expected] : cases) EXPECT_EQ(logPath(path, query), expected) << path << "?" << query;
}

TEST(RequestHeaderJson, SortedCanonicalEscaped) {
  auto req = requestWith({{"user-agent", "UA <1> & co"},
                          {"accept-language", "en"},
                          {"X-Multi", "a"},
                          {"authorization", "secret token"},
                          {"x-multi", "b\"c\\"},
                          {"X-Ctl", std::string("a\tb\x01")}});
  EXPECT_EQ(requestHeaderJson(req),
            "{\"Accept-Language\":[\"en\"],\"Authorization\":[\"*\"],\"User-Agent\":[\"UA \\u003c1\\u003e "
            "\\u0026 co\"],\"X-Ctl\":[\"a\\tb\\u0001\"],\"X-Multi\":[\"a\",\"b\\\"c\\\\\"]}");
  EXPECT_EQ(canonicalHeaderName("x-forwarded-for"), "X-Forwarded-For");
  EXPECT_EQ(canonicalHeaderName("WWW-AUTHENTICATE"), "Www-Authenticate");
}

TEST(ErrorMessages, NumberedLines) {
  // No errors give an empty string, which leaves the quoted field in the log line empty. Numbering
  // starts at 01, and a Meta line follows only for an entry that has extra text.
  EXPECT_EQ(formatErrors({}), "");
  EXPECT_EQ(formatErrors({{"write: Broken pipe", ""}, {"second", "extra"}}),
            "Error #01: write: Broken pipe\nError #02: second\n     Meta: extra\n");
}

TEST(CustomLogFormatter, ExactLine) {
  auto req = requestWith({{"User-Agent", "Mozilla/5.0"}});
  LogParams p;
  // LogParams holds a pointer, so the request must live until the line is formatted.
  p.Request = &req;
  p.Hostname = "node1";
  p.Pid = 4242;
  p.TimeStamp = fixedTime("MST", -7 * 3600);
  p.StatusCode = 200;
  p.Latency = std::chrono::nanoseconds(1234567);
  p.ClientIP = "203.0.113.7";
  p.Method = "GET";
  p.Path = "/qvgui/";
  EXPECT_EQ(CustomLogFormatter(p),
            "Mon 02 Jan 2006 15:04:05 MST node1 QvWMC[4242]: INFO:qvwmc web server:::016999:203.0.113.7 - "
            "\"GET /qvgui/ HTTP/1.1\" 200 1.234567ms \"Mozilla/5.0\" \"\" |  |  | \n");

  // The same LogParams is used again: host, process id, time, client address and method carry
  // over. The protocol version and user agent come from the request, so this one yields HTTP/1.0
  // and an empty agent. The error text keeps its line break inside the quotes, so this record
  // spans two lines.
  auto bare = requestWith({});
  bare.version(10);
  p.Request = &bare;
  p.StatusCode = 502;
  p.Latency = std::chrono::nanoseconds(12000000);
  p.Path = "/qvapi/node1/qdb/status?verbose=1";
  p.ErrorMessage = "Error #01: broken\n";
  p.ProxyPath = "node1:5000/api/qdb/status";
  p.RequestHeader = "{}";
  p.ProxyResponseBody = "{\"a\":1}";
  EXPECT_EQ(CustomLogFormatter(p),
            "Mon 02 Jan 2006 15:04:05 MST node1 QvWMC[4242]: INFO:qvwmc web server:::016999:203.0.113.7 - "
            "\"GET /qvapi/node1/qdb/status?verbose=1 HTTP/1.0\" 502 12ms \"\" \"Error #01: broken\n\" | "
            "node1:5000/api/qdb/status | {} | {\"a\":1}\n");
}

TEST(CustomLogFormatter, UserAgentControlCharactersStayOnOneLine) {
  auto req = requestWith({{"User-Agent", "evil\x01\x7f"}});
  LogParams p;
  p.Request = &req;
  std::string line = CustomLogFormatter(p);
  EXPECT_NE(line.find("\"evil%01%7F\""), std::string::npos) << line;
}

}  // namespace
}  // namespace qv
