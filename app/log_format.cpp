/*
 * Builds the text of one access log line and the pieces that go into it: time, latency, client
 * address, masked path, request headers as JSON and the error list. appendLogLine() joins the
 * fields of a LogParams in a fixed order, calling the time and latency formatters itself; the
 * path, address, header and error texts reach it ready-made. The formatted time and the start of
 * the line are cached per thread, so threads share no mutable state here and need no lock.
 */
#include "log_format.hpp"

#include "context.hpp"
#include "url.hpp"
#include "utils.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <vector>

namespace qv {

namespace http = boost::beast::http;

namespace {

void appendNumber(std::string& out, long long v) {
  // The longest long long takes 20 characters with its sign, so the conversion cannot run out of
  // room.
  char buf[24];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, end);
}

// Writes just the last two digits, zero-padded: 7 gives "07". The year is therefore written in two
// halves, 2024 as 20 and 24.
void appendTwoDigits(std::string& out, int v) {
  out += static_cast<char>('0' + (v / 10) % 10);
  out += static_cast<char>('0' + v % 10);
}

}  // namespace

namespace {

std::string formatLogTimeUncached(const LocalTime& t) {
  static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::string out;
  out.reserve(32);
  out += days[t.tm.tm_wday % 7];
  out += ' ';
  appendTwoDigits(out, t.tm.tm_mday);
  out += ' ';
  out += months[t.tm.tm_mon % 12];
  out += ' ';
  const int year = t.tm.tm_year + 1900;
  appendTwoDigits(out, year / 100);
  appendTwoDigits(out, year % 100);
  out += ' ';
  appendTwoDigits(out, t.tm.tm_hour);
  out += ':';
  appendTwoDigits(out, t.tm.tm_min);
  out += ':';
  appendTwoDigits(out, t.tm.tm_sec);
  out += ' ';
  // A zone name is printed only when it is all letters. An empty name, or one such as "+03", is
  // replaced by the numeric offset.
  bool letters = !t.zone.empty();
  for (char c : t.zone)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) letters = false;
  if (letters) {
    out += t.zone;
  } else {
    long off = t.utcOffsetSeconds;
    out += off < 0 ? '-' : '+';
    // The sign is already written, so the digits are taken from the positive value: 19800 seconds
    // give 5 hours and 330 % 60 = 30 minutes, "+0530".
    if (off < 0) off = -off;
    appendTwoDigits(out, static_cast<int>(off / 3600));
    appendTwoDigits(out, static_cast<int>((off / 60) % 60));
  }
  return out;
}

// Compares every field that the formatted text is made from. A field added to the text must be
// added here too, or the cache would return stale text.
bool sameTime(const LocalTime& a, const LocalTime& b) {
  return a.tm.tm_sec == b.tm.tm_sec && a.tm.tm_min == b.tm.tm_min && a.tm.tm_hour == b.tm.tm_hour &&
         a.tm.tm_mday == b.tm.tm_mday && a.tm.tm_mon == b.tm.tm_mon && a.tm.tm_year == b.tm.tm_year &&
         a.tm.tm_wday == b.tm.tm_wday && a.utcOffsetSeconds == b.utcOffsetSeconds && a.zone == b.zone;
}

}  // namespace

// The reference points into this thread's cache and its text changes when a different time is
// formatted, so a caller that keeps the text must copy it.
const std::string& formatLogTime(const LocalTime& t) {
  // Requests of the same second share the text: formatted once per second and thread.
  thread_local LocalTime cachedTime;
  thread_local std::string cachedText;
  if (cachedText.empty() || !sameTime(t, cachedTime)) {
    cachedText = formatLogTimeUncached(t);
    cachedTime = t;
  }
  return cachedText;
}

std::string formatLatency(std::chrono::nanoseconds latency) {
  std::string out;
  appendLatency(out, latency);
  return out;
}

void appendLatency(std::string& out, std::chrono::nanoseconds latency) {
  const long long ns = latency.count();
  // Below 10^15 ns the milliseconds have at most 15 significant digits, and such a decimal is
  // the shortest text of its double: the integer digits say it without a float conversion.
  if (ns >= 0 && ns < 1'000'000'000'000'000LL) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, ns / 1'000'000);
    long long fraction = ns % 1'000'000;
    if (fraction != 0) {
      int digits = 6;
      // Trailing zeros are dropped while digits keeps count of the decimal places that remain.
      while (fraction % 10 == 0) {
        fraction /= 10;
        --digits;
      }
      *end++ = '.';
      char frac[8];
      auto [fracEnd, fec] = std::to_chars(frac, frac + sizeof frac, fraction);
      // Restores the zeros that the integer lost in front: 1,050,000 ns leaves fraction 5 with
      // digits 2, so one zero is added and the result is "1.05".
      for (int pad = digits - static_cast<int>(fracEnd - frac); pad > 0; --pad) *end++ = '0';
      end = std::copy(frac, fracEnd, end);
    }
    out.append(buf, end);
    return;
  }
  // Reached only by negative or very long latencies, which take the floating-point route.
  double ms = static_cast<double>(ns) / 1e6;
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, ms, std::chars_format::fixed);
  if (ec != std::errc()) {
    out += '0';
    return;
  }
  out.append(buf, end);
}

namespace {

// Only the first field of that name is read; a repeated header's later fields are ignored.
std::string firstValue(const RequestHead& req, std::string_view name) {
  auto it = req.find(name);
  return it == req.end() ? std::string() : std::string(it->value());
}

// The leftmost entry when every comma-separated entry is an IP address.
std::string validHeaderAddress(const std::string& value) {
  if (value.empty()) return {};
  std::vector<std::string> items;
  std::size_t start = 0;
  for (;;) {
    auto comma = value.find(',', start);
    const auto length = comma == std::string::npos ? std::string::npos : comma - start;
    std::string item(trimBlanks(std::string_view(value).substr(start, length)));
    if (!isIpAddress(item)) return {};
    items.push_back(item);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return items.front();
}

void appendJsonString(std::string& out, std::string_view s) {
  static const char hex[] = "0123456789abcdef";
  out += '"';
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '<': case '>': case '&':
        default:
          if (c < 0x20 || c == '<' || c == '>' || c == '&') {
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
          } else {
            out += static_cast<char>(c);
          }
      }
      ++i;
      continue;
    }
    // Multi-byte UTF-8: copy valid sequences, replace invalid bytes with U+FFFD.
    int len = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c <= 0xDF ? 2 : 0;
    // The length is checked before the loop reads on, so a sequence cut off at the end of the text
    // is not read past it.
    bool ok = len > 0 && i + len <= s.size();
    for (int k = 1; ok && k < len; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) ok = false;
    if (ok && len == 3) {
      unsigned char c1 = static_cast<unsigned char>(s[i + 1]);
      // Refuses three-byte forms of characters that fit in two bytes, and the surrogate range D800
      // to DFFF.
      if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 >= 0xA0)) ok = false;
    }
    if (ok && len == 4) {
      unsigned char c1 = static_cast<unsigned char>(s[i + 1]);
      // Refuses four-byte forms of characters that fit in three bytes, and values above U+10FFFF.
      if ((c == 0xF0 && c1 < 0x90) || (c == 0xF4 && c1 >= 0x90)) ok = false;
    }
    if (!ok) {
      out += "\\ufffd";
      // Skips one byte only, so the next is judged afresh. A final E2 82 gives two replacement
      // characters.
      ++i;
      continue;
    }
    std::string_view seq = s.substr(i, static_cast<std::size_t>(len));
    // These two are the Unicode line and paragraph separators, which JavaScript can take for line
    // ends.
    if (seq == "\xE2\x80\xA8") out += "\\u2028";
    else if (seq == "\xE2\x80\xA9") out += "\\u2029";
    else out.append(seq);
    i += static_cast<std::size_t>(len);
  }
  out += '"';
}

}  // namespace

// Tries X-Forwarded-For, then X-Real-IP, then the connection's own peer, which is used as given
// without an address check.
std::string clientIp(const RequestHead& request, const std::string& peerAddress) {
  std::string ip = validHeaderAddress(firstValue(request, "X-Forwarded-For"));
  if (ip.empty()) ip = validHeaderAddress(firstValue(request, "X-Real-IP"));
  if (ip.empty()) ip = peerAddress;
  return ip;
}

std::string maskPasswords(std::string_view rawQuery) {
  std::string out;
  std::size_t start = 0;
  // The <= lets an empty last part through, so "a=1&" keeps its final "&".
  while (start <= rawQuery.size()) {
    auto amp = rawQuery.find('&', start);
    std::string_view part = rawQuery.substr(start, amp == std::string_view::npos ? std::string_view::npos : amp - start);
    auto eq = part.find('=');
    std::string_view rawName = part.substr(0, eq);
    std::string name(rawName);
    // Plus signs are turned into blanks before the percent-decoding, so that an encoded %2B
    // remains a plus.
    for (auto& ch : name)
      if (ch == '+') ch = ' ';
    // The decoded name serves the comparison only, and the output keeps the raw spelling:
    // "%70assword=x" becomes "%70assword=*". A name that cannot be decoded is compared undecoded.
    if (auto decoded = percentDecode(name)) name = *decoded;
    const std::string_view suffix = "password";
    // Any name with this ending counts, such as "old_password". A part without "=" has no value to
    // mask and is copied whole.
    bool secret = eq != std::string_view::npos && name.size() >= suffix.size() &&
                  name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    // Testing start as well keeps a leading "&", when the output is still empty after the first
    // part.
    if (!out.empty() || start > 0) out += '&';
    if (secret) {
      out.append(rawName);
      out += "=*";
    } else {
      out.append(part);
    }
    if (amp == std::string_view::npos) break;
    start = amp + 1;
  }
  return out;
}

std::string logPath(std::string_view decodedPath, std::string_view rawQuery) {
  // A decoded path can hold a line break, which would split the log entry if written raw.
  std::string path = escapeControl(decodedPath);
  if (!rawQuery.empty()) {
    path += '?';
    path += escapeControl(maskPasswords(rawQuery));
  }
  return path;
}

std::string canonicalHeaderName(std::string_view name) {
  std::string out(name);
  for (char c : out) {
    bool token = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
    if (!token) return out;  // not a valid name: left as received
  }
  bool upper = true;
  for (char& c : out) {
    if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    else if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // Each hyphen makes the next letter a capital: "x-real-ip" becomes "X-Real-Ip".
    upper = c == '-';
  }
  return out;
}

std::string requestHeaderJson(const RequestHead& request) {
  std::map<std::string, std::vector<std::string>> headers;  // byte order of the names
  // Canonical names bring different spellings together, so "accept" and "Accept" share one list,
  // in the order received.
  for (const auto& f : request) headers[canonicalHeaderName(f.name_string())].emplace_back(f.value());
  // Must follow the grouping, which gives the name its one spelling. All values of the header
  // collapse into a single "*".
  if (auto it = headers.find("Authorization"); it != headers.end()) it->second = {"*"};
  std::string out = "{";
  bool first = true;
  for (const auto& [name, values] : headers) {
    if (!first) out += ',';
    first = false;
    appendJsonString(out, name);
    out += ":[";
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i) out += ',';
      appendJsonString(out, values[i]);
    }
    out += ']';
  }
  out += '}';
  return out;
}

std::string formatErrors(const std::vector<RequestError>& errors) {
  std::string out;
  char num[24];
  for (std::size_t i = 0; i < errors.size(); ++i) {
    // Numbers start at 1 with at least two digits: "Error #01: ".
    std::snprintf(num, sizeof num, "%02zu", i + 1);
    out += "Error #";
    out += num;
    out += ": " + errors[i].text + "\n";
    if (!errors[i].meta.empty()) out += "     Meta: " + errors[i].meta + "\n";
  }
  return out;
}

std::string CustomLogFormatter(const LogParams& p) {
  std::string line;
  appendLogLine(line, p);
  return line;
}

// Adds to the text already in line and ends with a newline, so several entries can be gathered in
// one buffer.
void appendLogLine(std::string& line, const LogParams& p) {
  line.reserve(line.size() + 256 + p.Path.size() + p.RequestHeader.size() + p.ProxyResponseBody.size());
  // Time, host and process change at most once a second: the start of the line is kept per
  // thread with what it was made from.
  thread_local std::string prefix, prefixTime, prefixHost;
  thread_local long prefixPid = -1;
  const std::string& time = formatLogTime(p.TimeStamp);
  if (prefix.empty() || time != prefixTime || p.Hostname != prefixHost || p.Pid != prefixPid) {
    // A copy is needed, as the time text belongs to formatLogTime()'s cache and changes with the
    // next second.
    prefixTime = time;
    prefixHost = p.Hostname;
    prefixPid = p.Pid;
    prefix = time;
    prefix += ' ';
    prefix += p.Hostname;
    prefix += " QvWMC[";
    appendNumber(prefix, p.Pid);
    prefix += "]: INFO:qvwmc web server:::016999:";
  }
  line += prefix;
  line += p.ClientIP;
  line += " - \"";
  line += p.Method;
  line += ' ';
  line += p.Path;
  line += ' ';
  // Without a request the version and user agent stay empty, but the separators are still written
  // and the fields keep their places.
  if (p.Request) {
    // The version is ten times the major number plus the minor: 11 gives "HTTP/1.1".
    const unsigned v = p.Request->version();
    if (v < 100) {
      const char version[] = {'H', 'T', 'T', 'P', '/', static_cast<char>('0' + v / 10), '.',
                              static_cast<char>('0' + v % 10)};
      line.append(version, sizeof version);
    } else {
      line += "HTTP/";
      appendNumber(line, v / 10);
      line += '.';
      appendNumber(line, v % 10);
    }
  }
  line += "\" ";
  appendNumber(line, p.StatusCode);
  line += ' ';
  appendLatency(line, p.Latency);
  line += "ms \"";
  if (p.Request) {
    auto it = p.Request->find(http::field::user_agent);
    // The user agent comes straight from the request and is escaped here; the other text fields
    // are appended as given.
    if (it != p.Request->end()) appendEscapedControl(line, it->value());
  }
  line += "\" \"";
  line += p.ErrorMessage;
  line += "\" | ";
  line += p.ProxyPath;
  line += " | ";
  line += p.RequestHeader;
  line += " | ";
  line += p.ProxyResponseBody;
  line += '\n';
}

}  // namespace qv
