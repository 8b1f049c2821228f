/*
 * Formats times for logs and HTTP, reads the host name and writes whole buffers to a descriptor.
 * Diagnostics are put together as one line and handed to writeAll, which carries on until every
 * byte is out or a write fails. HTTP dates go through a cache held per thread, so no lock is
 * needed.
 */
#include "utils.hpp"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace qv {

LocalTime toLocalTime(std::chrono::system_clock::time_point t) {
  LocalTime lt;
  std::time_t secs = std::chrono::system_clock::to_time_t(t);
  localtime_r(&secs, &lt.tm);
  lt.utcOffsetSeconds = lt.tm.tm_gmtoff;
  // Copied before the pointer is cleared, because the text it points to belongs to the C library.
  lt.zone = lt.tm.tm_zone ? lt.tm.tm_zone : "";
  lt.tm.tm_zone = nullptr;  // the text lives in `zone`
  return lt;
}

std::string dateTimePrefix(std::chrono::system_clock::time_point t) {
  LocalTime lt = toLocalTime(t);
  char buf[80];  // room for any int values, so the compiler sees no truncation
  // tm_year counts from 1900 and tm_mon from 0.
  std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d", lt.tm.tm_year + 1900, lt.tm.tm_mon + 1,
                lt.tm.tm_mday, lt.tm.tm_hour, lt.tm.tm_min, lt.tm.tm_sec);
  return buf;
}

void logError(std::string_view message) {
  std::string line = dateTimePrefix() + " ";
  line += message;
  // A message that brings its own newline does not get a second one.
  if (line.empty() || line.back() != '\n') line += '\n';
  writeAll(STDERR_FILENO, line);
}

std::string hostName() {
  char buf[256];
  if (gethostname(buf, sizeof buf) != 0) return "[No hostname found]";
  // POSIX does not promise a terminator when the name is cut to fit.
  buf[sizeof buf - 1] = '\0';
  if (buf[0] == '\0') return "[No hostname found]";
  return buf;
}

bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      // A signal arrived before anything was written, so the same bytes are tried again.
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take only part of the data; the loop goes on with the rest.
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

namespace {

// The reference points at the calling thread's cache, whose text is replaced once that thread asks
// for a different second.
const std::string& cachedHttpDate(std::chrono::system_clock::time_point t) {
  std::time_t secs = std::chrono::system_clock::to_time_t(t);
  // One formatting per second and thread is enough.
  thread_local std::time_t cachedSecs = -1;
  thread_local std::string cached;
  if (secs == cachedSecs) return cached;
  std::tm tm{};
  gmtime_r(&secs, &tm);
  // HTTP dates use fixed English names, so they must not depend on the locale.
  static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char buf[40];
  std::snprintf(buf, sizeof buf, "%s, %02d %s %04d %02d:%02d:%02d GMT", days[tm.tm_wday], tm.tm_mday,
                months[tm.tm_mon], tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
  cachedSecs = secs;
  cached = buf;
  return cached;
}

}  // namespace

std::string httpDate(std::chrono::system_clock::time_point t) { return cachedHttpDate(t); }

std::string_view httpDateNow() { return cachedHttpDate(std::chrono::system_clock::now()); }

}  // namespace qv
