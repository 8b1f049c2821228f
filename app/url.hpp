#pragma once
// Request-target helpers: percent decoding and encoding, IP address checks, control escapes.
#include <optional>
#include <string>
#include <string_view>

namespace qv {

struct RequestTarget {
  std::string rawPath;   // as received
  std::string path;      // percent-decoded
  std::string rawQuery;  // after "?", as received
  bool hasQuery = false;  // a "?" was there, even with nothing after it
};

// Splits and decodes an origin-form (or absolute-form) request target; nullopt when malformed.
std::optional<RequestTarget> parseRequestTarget(std::string_view target);

// Decodes %XX escapes; nullopt on a malformed escape.
std::optional<std::string> percentDecode(std::string_view text);

// Encodes a decoded path for sending: reserved path characters stay, everything else is %XX.
std::string escapePath(std::string_view path);
void appendEscapedPath(std::string& out, std::string_view path);

// True for a textual IPv4 or IPv6 address (no port, no zone).
bool isIpAddress(std::string_view text);

// Writes bytes 0x00-0x1F and 0x7F as %XX so a logged text stays on one line.
std::string escapeControl(std::string_view text);
// The same, appended to `out`.
void appendEscapedControl(std::string& out, std::string_view text);
// True when escapeControl would change the text.
bool hasControl(std::string_view text);

}  // namespace qv
