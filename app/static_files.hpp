#pragma once
// The console file handler: serves the file tree compiled into the program.
#include "context.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct StaticFile {
  std::string_view data;
  std::string contentType;
};

// The built-in tree: files by path ("assets/x.js") and folders ("" for the top, "assets").
class FileTree {
 public:
  static const FileTree& embedded();
  void addFile(const std::string& path, std::string_view data, std::string contentType);

  const StaticFile* file(const std::string& path) const;
  bool isDir(const std::string& path) const;
  // Names in a folder, folders with a trailing slash, in ascending order.
  std::vector<std::string> list(const std::string& dir) const;

 private:
  std::map<std::string, StaticFile> files_;
  std::map<std::string, std::set<std::string>> dirs_{{"", {}}};
};

struct ByteRange {
  std::uint64_t start;
  std::uint64_t length;
};

// Parses a Range header against a file size. nullopt: serve the whole file; an empty list: 416.
std::optional<std::vector<ByteRange>> parseRange(std::string_view header, std::uint64_t size, bool& unsatisfiable);

// GET/HEAD /qvgui/*filepath over `tree`; `notFound` answers paths the tree lacks.
Handler staticFilesHandler(const FileTree& tree, Handler notFound);

// Content type from the first bytes, for files of an unknown extension.
std::string sniffContentType(std::string_view data);

}  // namespace qv
