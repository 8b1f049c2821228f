/*
 * Answers console requests from a tree of files held in memory, filled once from data compiled
 * into the program. The handler turns the request's filepath into a tree name, then picks one
 * outcome: not found, a redirect to the folder form of the address, a file, or a folder listing.
 * Files pass through the range logic, which decides between the whole content, one part, several
 * parts or a refusal. File contents are views, not copies, so the memory behind them must outlive
 * the tree.
 */
#include "static_files.hpp"

#include "embedded_files.hpp"
#include "utils.hpp"

#include <boost/beast/http/field.hpp>

#include <charconv>
#include <random>

namespace qv {

namespace http = boost::beast::http;
namespace net = boost::asio;

const FileTree& FileTree::embedded() {
  // Built on the first call; the language makes this initialisation run once even when several
  // threads arrive together. The tree is const afterwards and can be read without a lock.
  static const FileTree tree = [] {
    FileTree t;
    for (std::size_t i = 0; i < embedded::fileCount; ++i) {
      const auto& f = embedded::files[i];
      std::string_view data(f.data, f.size);
      // An empty content type in the table means that it is worked out from the data.
      std::string type = *f.contentType ? f.contentType : sniffContentType(data);
      t.addFile(f.path, data, type);
    }
    return t;
  }();
  return tree;
}

// Stores the file, then climbs to the top and enters each step in its parent folder. For
// "assets/js/x.js", "assets/js" gets "x.js", "assets" gets "js/" and "" gets "assets/". Adding a
// path again replaces the file, and the sets keep folder names from doubling.
void FileTree::addFile(const std::string& path, std::string_view data, std::string contentType) {
  files_[path] = StaticFile{data, std::move(contentType)};
  std::string child = path;
  for (;;) {
    auto slash = child.rfind('/');
    std::string parent = slash == std::string::npos ? "" : child.substr(0, slash);
    std::string name = slash == std::string::npos ? child : child.substr(slash + 1);
    // True in the first round alone, as each parent is shorter than path.
    bool isFile = child == path;
    dirs_[parent].insert(isFile ? name : name + "/");
    if (parent.empty()) break;
    child = parent;
  }
}

const StaticFile* FileTree::file(const std::string& path) const {
  auto it = files_.find(path);
  return it == files_.end() ? nullptr : &it->second;
}

// Folders exist through the files in them; the top folder "" is there even in an empty tree.
bool FileTree::isDir(const std::string& path) const { return dirs_.count(path) > 0; }

std::vector<std::string> FileTree::list(const std::string& dir) const {
  auto it = dirs_.find(dir);
  if (it == dirs_.end()) return {};
  return {it->second.begin(), it->second.end()};
}

// The checks run from specific to general: image signatures, then HTML, then control bytes, which
// mark binary data. What remains, empty data included, counts as plain text.
std::string sniffContentType(std::string_view d) {
  auto starts = [&](std::string_view p) { return d.substr(0, p.size()) == p; };
  if (starts("\x89PNG\r\n\x1a\n")) return "image/png";
  if (starts("GIF8")) return "image/gif";
  if (starts("\xFF\xD8\xFF")) return "image/jpeg";
  std::string_view lead = d.substr(0, 512);
  while (!lead.empty() && (lead[0] == ' ' || lead[0] == '\t' || lead[0] == '\r' || lead[0] == '\n'))
    lead.remove_prefix(1);
  // 14 is the length of "<!doctype html", the longer of the two openings compared below.
  // Lowercasing makes the match ignore case.
  std::string low(lead.substr(0, 14));
  for (auto& c : low) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (low.rfind("<!doctype html", 0) == 0 || low.rfind("<html", 0) == 0) return "text/html; charset=utf-8";
  for (unsigned char c : d.substr(0, 512))
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') return "application/octet-stream";
  return "text/plain; charset=utf-8";
}

// On 1000 bytes, "bytes=0-99,-50" gives {0, 100} and {950, 50}. The flag tells a refusal from the
// other results; callers must test it before using the list, which is empty then.
std::optional<std::vector<ByteRange>> parseRange(std::string_view header, std::uint64_t size, bool& unsatisfiable) {
  // Set at the start so that an early return counts as a refusal; it is cleared once a usable
  // range is found.
  unsatisfiable = true;
  const std::optional<std::vector<ByteRange>> refuse = std::vector<ByteRange>{};
  if (header.substr(0, 6) != "bytes=") return refuse;
  // Accepts a string that is a number from end to end: an empty one, "12x" or a value too large
  // for 64 bits fails.
  auto num = [](std::string_view s, std::uint64_t& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
  };
  std::vector<ByteRange> ranges;
  std::string_view rest = header.substr(6);
  for (;;) {
    auto comma = rest.find(',');
    std::string_view part = trimBlanks(rest.substr(0, comma));
    // Empty list items, as in "0-1,,5-6", are skipped without failing the header.
    if (!part.empty()) {
      auto dash = part.find('-');
      if (dash == std::string_view::npos) return refuse;
      std::string_view a = part.substr(0, dash), b = part.substr(dash + 1);
      if (a.empty()) {  // suffix form: the last N bytes
        std::uint64_t n = 0;
        if (!num(b, n)) return refuse;
        // Asking for the last 5000 of 1000 bytes yields the whole file. A suffix of 0 adds no
        // range.
        if (n > size) n = size;
        if (n > 0) ranges.push_back({size - n, n});
      } else {
        // An open end such as "500-" keeps this default, the last byte. The test for size avoids
        // wrapping below zero on an empty file.
        std::uint64_t first = 0, last = size ? size - 1 : 0;
        if (!num(a, first)) return refuse;
        if (!b.empty() && (!num(b, last) || last < first)) return refuse;
        if (first < size) {  // a range that starts beyond the end is left out
          // "900-2000" on 1000 bytes ends at 999, giving {900, 100}.
          if (last >= size) last = size - 1;
          ranges.push_back({first, last - first + 1});
        }
      }
    }
    if (comma == std::string_view::npos) break;
    rest = rest.substr(comma + 1);
  }
  if (ranges.empty()) return refuse;
  unsatisfiable = false;
  std::uint64_t total = 0;
  // Overlapping ranges can add up to more than the file: "0-599,400-999" on 1000 bytes makes 1200.
  // This bounds the file data copied into a multipart answer.
  for (const auto& r : ranges) total += r.length;
  if (total > size) return std::nullopt;  // more than the whole file: send it whole
  return ranges;
}

namespace {

std::string htmlEscape(std::string_view s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&#34;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string withQuery(std::string location, const Context& ctx) {
  if (!ctx.target.rawQuery.empty()) location += "?" + ctx.target.rawQuery;
  return location;
}

// The location is relative, so the browser resolves it against the address it asked for. The query
// is carried over.
net::awaitable<void> localRedirect(Context& ctx, const std::string& location) {
  ctx.response.header().set(http::field::location, withQuery(location, ctx));
  co_await ctx.response.send(301, "", "");
}

std::string randomBoundary() {
  static thread_local std::mt19937_64 rng{std::random_device{}()};
  // 32 hexadecimal digits and the closing zero. The generator is per thread, so it needs no lock.
  char buf[33];
  std::snprintf(buf, sizeof buf, "%016llx%016llx", static_cast<unsigned long long>(rng()),
                static_cast<unsigned long long>(rng()));
  return buf;
}

net::awaitable<void> serveFile(Context& ctx, const StaticFile& file) {
  auto& res = ctx.response;
  const std::uint64_t size = file.data.size();
  res.header().set(http::field::content_type, file.contentType);
  res.header().set(http::field::accept_ranges, "bytes");

  auto rangeIt = ctx.request.find(http::field::range);
  // Without validators an If-Range condition never matches: the whole file is sent.
  if (rangeIt == ctx.request.end() || ctx.request.find(http::field::if_range) != ctx.request.end()) {
    co_await res.send(200, "", file.data);
    co_return;
  }
  bool unsatisfiable = false;
  auto ranges = parseRange(rangeIt->value(), size, unsatisfiable);
  // Must come before the size checks below, since the refused list is empty and would otherwise
  // end up as a multipart answer without parts. The file's content type is replaced by that of the
  // message.
  if (unsatisfiable) {
    res.header().set(http::field::content_range, "bytes */" + std::to_string(size));
    res.header().set(http::field::content_type, "text/plain; charset=utf-8");
    co_await res.send(416, "", "invalid range: failed to overlap\n");
    co_return;
  }
  if (!ranges) {
    co_await res.send(200, "", file.data);
    co_return;
  }
  if (ranges->size() == 1) {
    const auto& r = ranges->front();
    // The header names the last byte, not the length: {950, 50} of 1000 becomes "bytes
    // 950-999/1000".
    res.header().set(http::field::content_range, "bytes " + std::to_string(r.start) + "-" +
                                                      std::to_string(r.start + r.length - 1) + "/" +
                                                      std::to_string(size));
    co_await res.send(206, "", file.data.substr(r.start, r.length));
    co_return;
  }
  const std::string boundary = randomBoundary();
  // Parts are gathered in one string so that the answer goes out with a single send; each carries
  // its own range and type.
  std::string body;
  for (const auto& r : *ranges) {
    body += "--" + boundary + "\r\n";
    body += "Content-Range: bytes " + std::to_string(r.start) + "-" + std::to_string(r.start + r.length - 1) +
            "/" + std::to_string(size) + "\r\n";
    body += "Content-Type: " + file.contentType + "\r\n\r\n";
    body.append(file.data.substr(r.start, r.length));
    body += "\r\n";
  }
  body += "--" + boundary + "--\r\n";
  co_await res.send(206, "multipart/byteranges; boundary=" + boundary, body);
}

net::awaitable<void> serveListing(Context& ctx, const FileTree& tree, const std::string& dir) {
  std::string body = "<!doctype html>\n<meta name=\"viewport\" content=\"width=device-width\">\n<pre>\n";
  for (const auto& name : tree.list(dir))
    body += "<a href=\"" + htmlEscape(escapePath(name)) + "\">" + htmlEscape(name) + "</a>\n";
  body += "</pre>\n";
  co_await ctx.response.send(200, "text/html; charset=utf-8", body);
}

std::string baseName(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

// The tree is captured by reference and must outlive the handler, while notFound is copied into
// it.
Handler staticFilesHandler(const FileTree& tree, Handler notFound) {
  return [&tree, notFound](Context& ctx) -> net::awaitable<void> {
    const std::string filepath = ctx.param("filepath");  // begins with "/"
    // Relies on the leading "/", as substr(1) throws on an empty string. "/" gives "", the top
    // folder, and "/assets/" gives "assets" with trailingSlash set.
    std::string rel = filepath.substr(1);
    const bool trailingSlash = !rel.empty() && rel.back() == '/';
    if (trailingSlash) rel.pop_back();
    // Only clean, relative names are in the tree: empty, "." and ".." segments never match.
    bool clean = rel.find("//") == std::string::npos && rel != "." && rel != ".." &&
                 rel.rfind("./", 0) != 0 && rel.rfind("../", 0) != 0 &&
                 rel.find("/./") == std::string::npos && rel.find("/../") == std::string::npos &&
                 !(rel.size() >= 2 && rel.compare(rel.size() - 2, 2, "/.") == 0) &&
                 !(rel.size() >= 3 && rel.compare(rel.size() - 3, 3, "/..") == 0) && (rel.empty() || rel[0] != '/');
    const StaticFile* file = clean ? tree.file(rel) : nullptr;
    const bool dir = clean && !file && tree.isDir(rel);
    // A file asked for with a trailing slash is treated as missing, since only folders have that
    // form.
    if ((!file && !dir) || (file && trailingSlash)) {
      ctx.response.setStatus(404);
      co_await notFound(ctx);
      co_return;
    }
    const std::string& urlPath = ctx.target.path;
    // Reached for existing names only. "./" leads to the folder, whose index is served directly
    // further down, so the redirect cannot loop.
    if (urlPath.size() >= 11 && urlPath.compare(urlPath.size() - 11, 11, "/index.html") == 0) {
      co_await localRedirect(ctx, "./");
      co_return;
    }
    if (file) {
      co_await serveFile(ctx, *file);
      co_return;
    }
    if (urlPath.empty() || urlPath.back() != '/') {
      // Without the final slash, relative links in the page would resolve against the parent
      // folder. "/qvgui/assets" is sent to "assets/".
      co_await localRedirect(ctx, baseName(urlPath) + "/");
      co_return;
    }
    // The top folder needs its own case because tree names have no leading slash.
    if (const StaticFile* index = tree.file(rel.empty() ? "index.html" : rel + "/index.html")) {
      co_await serveFile(ctx, *index);
      co_return;
    }
    co_await serveListing(ctx, tree, rel);
  };
}

}  // namespace qv
