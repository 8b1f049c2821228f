#pragma once
// Small shared helpers: time formats, host name, whole-line writes, header value trimming.
#include <chrono>
#include <ctime>
#include <string>
#include <string_view>

namespace qv {

// A local date and time with its zone, as the log formats need it.
struct LocalTime {
  std::tm tm{};                // broken-down local time
  long utcOffsetSeconds = 0;   // east of UTC
  std::string zone;            // abbreviation, e.g. "UTC", "JST" or "+09"
};

LocalTime toLocalTime(std::chrono::system_clock::time_point t);

// "2006/01/02 15:04:05": the prefix of diagnostics on standard error.
std::string dateTimePrefix(std::chrono::system_clock::time_point t = std::chrono::system_clock::now());

// Writes one diagnostic line to standard error, prefixed with date and time.
void logError(std::string_view message);

// The host name, or "[No hostname found]" when it cannot be read.
std::string hostName();

// Writes all bytes to a file descriptor, one write(2) when the kernel takes it whole.
bool writeAll(int fd, std::string_view data);

// "Tue, 15 Dec 2026 01:02:03 GMT" for the Date header.
std::string httpDate(std::chrono::system_clock::time_point t = std::chrono::system_clock::now());
// The same for now, without a copy: valid until the calling thread formats another date.
std::string_view httpDateNow();

// `text` without the blanks and tabs around it: the optional whitespace of HTTP header values.
inline std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace qv
