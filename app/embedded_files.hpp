#pragma once
// The console files compiled into the program (generated from web/ at build time).
#include <cstddef>

namespace qv::embedded {

struct EmbeddedFile {
  const char* path;         // below web/, without a leading slash: "assets/index-x.js"
  const char* data;
  std::size_t size;
  const char* contentType;  // empty when the extension is unknown
};

extern const EmbeddedFile files[];
extern const std::size_t fileCount;

}  // namespace qv::embedded
