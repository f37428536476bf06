#pragma once
// A folder of a test's own under the system's temporary folder, removed with everything in it
// when the test is done, even where the test took the write permission away.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace zarq::test {

class TempDir {
 public:
  // `tag` names the folder ("zarq-TAG-XXXXXX"), so that one left behind tells whose it was.
  explicit TempDir(std::string_view tag) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("zarq-" + std::string(tag) + "-XXXXXX"))
            .string();
    if (!::mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored))
      if (it->is_directory(ignored))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Writes `text` to `file`, making the folders it needs.
inline void WriteFile(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// A content folder written by the test, one resource at a time, with a folder beside it for
// what must lie outside the content (the far end of a link that leads out).
class TempContent {
 public:
  explicit TempContent(std::string_view tag) : dir_(tag) {
    std::filesystem::create_directories(root());
  }

  std::filesystem::path root() const { return dir_.path() / "content"; }
  std::filesystem::path outside() const { return dir_.path() / "outside"; }
  // A resource ("Levels/Lv1") as its JSON file.
  void Write(const std::string& resource, std::string_view json) const {
    WriteFile(root() / (resource + ".json"), json);
  }

 private:
  TempDir dir_;
};

inline std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace zarq::test
