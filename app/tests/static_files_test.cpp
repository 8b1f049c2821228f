/*
 * Checks how static files are found and described: range headers against a file size, the folder
 * tree, the embedded console files and the guess of a type from leading bytes. Small trees are
 * built by hand to pin down lookup and listing, then the same calls inspect the embedded tree.
 * Each test sets up its own input, so none depends on another.
 */
#include "static_files.hpp"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(ByteRanges, ParsesAgainstTheFileSize) {
  struct Case {
    std::string header;
    bool unsatisfiable;
    bool whole;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> ranges;  // start, length
  };
  // All cases assume a file of 100 bytes. An end past the file is clipped, so 95-200 gives 5 bytes
  // from 95, and a range wholly outside is dropped when another one fits. Two full ranges would
  // add up to 200 bytes, more than the file, and the whole file is expected instead.
  const std::vector<Case> cases = {
      {"bytes=0-9", false, false, {{0, 10}}},
      {"bytes=90-", false, false, {{90, 10}}},
      {"bytes=-5", false, false, {{95, 5}}},
      {"bytes=95-200", false, false, {{95, 5}}},
      {"bytes=0-0, 10-19", false, false, {{0, 1}, {10, 10}}},
      {"bytes=0-9,200-300", false, false, {{0, 10}}},
      {"bytes=0-99,0-99", false, true, {}},
      {"bytes=100-", true, false, {}},
      {"bytes=5-1", true, false, {}},
      {"bytes=x-1", true, false, {}},
      {"items=0-1", true, false, {}},
      {"bytes=-0", true, false, {}},
  };
  for (const auto& c : cases) {
    bool unsatisfiable = false;
    // There are three outcomes: the flag is set, or the result is empty and means the whole file,
    // or it holds the ranges.
    auto r = parseRange(c.header, 100, unsatisfiable);
    EXPECT_EQ(unsatisfiable, c.unsatisfiable) << c.header;
    if (c.unsatisfiable) continue;
    EXPECT_EQ(!r.has_value(), c.whole) << c.header;
    if (!r) continue;
    // This must stop the test on a mismatch, because the loop indexes both lists by the same
    // counter.
    ASSERT_EQ(r->size(), c.ranges.size()) << c.header;
    for (std::size_t i = 0; i < r->size(); ++i) {
      EXPECT_EQ((*r)[i].start, c.ranges[i].first) << c.header;
      EXPECT_EQ((*r)[i].length, c.ranges[i].second) << c.header;
    }
  }
}

TEST(FileTree, FoldersAndListings) {
  // Folders are never added by themselves; they follow from the file paths. Listings come back
  // sorted, whatever the order of adding, and mark folders with a closing slash.
  FileTree t;
  t.addFile("index.html", "<html>", "text/html; charset=utf-8");
  t.addFile("assets/b.js", "x", "text/javascript; charset=utf-8");
  t.addFile("assets/a.css", "y", "text/css; charset=utf-8");
  EXPECT_TRUE(t.isDir(""));
  EXPECT_TRUE(t.isDir("assets"));
  EXPECT_FALSE(t.isDir("index.html"));
  EXPECT_NE(t.file("assets/b.js"), nullptr);
  EXPECT_EQ(t.file("assets"), nullptr);
  EXPECT_EQ(t.list("assets"), (std::vector<std::string>{"a.css", "b.js"}));
  EXPECT_EQ(t.list(""), (std::vector<std::string>{"assets/", "index.html"}));
}

TEST(FileTree, EmbeddedConsoleFiles) {
  const FileTree& t = FileTree::embedded();
  ASSERT_NE(t.file("index.html"), nullptr);
  EXPECT_EQ(t.file("index.html")->contentType, "text/html; charset=utf-8");
  ASSERT_NE(t.file("manifest.json"), nullptr);
  EXPECT_EQ(t.file("manifest.json")->contentType, "application/json");
  // The page script, its style sheet, the status worker and the parts loaded on first use, every
  // script served as JavaScript (browsers refuse a module worker of any other type).
  const auto assets = t.list("assets");
  int pages = 0, sheets = 0, workers = 0;
  for (const auto& name : assets) {
    if (name.ends_with(".js")) {
      ASSERT_NE(t.file("assets/" + name), nullptr) << name;
      EXPECT_NE(t.file("assets/" + name)->contentType.find("javascript"), std::string::npos) << name;
    }
    // The suffix is tested too, so that a style sheet with the same prefix is not counted as a
    // page script.
    pages += name.starts_with("index-") && name.ends_with(".js") ? 1 : 0;
    sheets += name.ends_with(".css") ? 1 : 0;
    workers += name.starts_with("statusWorker-") ? 1 : 0;
  }
  EXPECT_EQ(pages, 1);
  EXPECT_EQ(sheets, 1);
  EXPECT_EQ(workers, 1);
}

TEST(Sniffing, FirstBytes) {
  EXPECT_EQ(sniffContentType("\x89PNG\r\n\x1a\nrest"), "image/png");
  EXPECT_EQ(sniffContentType("  <!DOCTYPE html><p>"), "text/html; charset=utf-8");
  EXPECT_EQ(sniffContentType("plain words\n"), "text/plain; charset=utf-8");
  // The length is given explicitly because the data starts with a zero byte, which would otherwise
  // end the string at once.
  EXPECT_EQ(sniffContentType(std::string("\x00\x01\x02", 3)), "application/octet-stream");
}

}  // namespace
}  // namespace qv
