/*
 * Splits request targets into path and query, decodes and encodes percent escapes, and recognises
 * IP addresses. A target is first reduced to its path form, then checked for raw forbidden bytes,
 * split at the question mark, and its path decoded last. The encoders share one hex table and
 * write into a string given by the caller, with thin wrappers that return a new one. Nothing here
 * keeps state between calls.
 */
#include "url.hpp"

#include <arpa/inet.h>

#include <algorithm>

namespace qv {

namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

const char kHex[] = "0123456789ABCDEF";

}  // namespace

std::optional<std::string> percentDecode(std::string_view text) {
  if (text.find('%') == std::string_view::npos) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Two characters must follow the percent sign: for "%2", i + 2 is 2, which equals the size, so
    // it is refused.
    if (i + 2 >= text.size()) return std::nullopt;
    int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<char>(hi * 16 + lo);
    // Skips the digits just used. Decoded output is not scanned again, so "%252F" yields "%2F".
    i += 2;
  }
  return out;
}

std::optional<RequestTarget> parseRequestTarget(std::string_view target) {
  if (target.empty()) return std::nullopt;
  if (target[0] != '/') {
    // Absolute form: scheme://authority/path?query
    auto scheme = target.find("://");
    if (scheme == std::string_view::npos) return std::nullopt;
    auto pathStart = target.find_first_of("/?", scheme + 3);
    if (pathStart == std::string_view::npos) target = "/";
    else if (target[pathStart] == '?') return parseRequestTarget("/" + std::string(target.substr(pathStart)));
    else target = target.substr(pathStart);
  }
  // Only raw bytes are refused at this point; an escape such as %20 passes and becomes a blank in
  // the path.
  for (char c : target)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F || c == '#') return std::nullopt;
  RequestTarget r;
  auto q = target.find('?');
  r.rawPath = std::string(target.substr(0, q));
  if (q != std::string_view::npos) {
    r.rawQuery = std::string(target.substr(q + 1));
    r.hasQuery = true;
  }
  // Decoding after the split keeps an escaped %3F inside the path instead of starting a query
  // there.
  auto decoded = percentDecode(r.rawPath);
  if (!decoded) return std::nullopt;
  r.path = std::move(*decoded);
  return r;
}

std::string escapePath(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  appendEscapedPath(out, path);
  return out;
}

void appendEscapedPath(std::string& out, std::string_view path) {
  // Unsigned, so that bytes above 0x7F give valid table indexes: 0xC3 becomes "%C3" from entries
  // 12 and 3.
  for (unsigned char c : path) {
    bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    switch (c) {
      case '-': case '_': case '.': case '~': case '/': case '$': case '&': case '+':
      case ',': case ':': case ';': case '=': case '@':
        keep = true;
        break;
      default:
        break;
    }
    if (keep) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
}

bool isIpAddress(std::string_view text) {
  if (text.empty() || text.size() > 64) return false;
  // inet_pton needs a zero-terminated string, which a view does not guarantee. The 16-byte buffer
  // fits an IPv6 address, the larger of the two.
  std::string s(text);
  unsigned char buf[16];
  return inet_pton(AF_INET, s.c_str(), buf) == 1 || inet_pton(AF_INET6, s.c_str(), buf) == 1;
}

bool hasControl(std::string_view text) {
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7F) return true;
  return false;
}

// A percent sign in the text is left as it is, so the result is for reading and cannot be decoded
// back reliably.
void appendEscapedControl(std::string& out, std::string_view text) {
  if (!hasControl(text)) {
    out.append(text);
    return;
  }
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7F) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
}

std::string escapeControl(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  appendEscapedControl(out, text);
  return out;
}

}  // namespace qv
