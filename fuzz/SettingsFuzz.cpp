// The settings store on an arbitrary file. Whatever the file holds, opening it never fails
// hard, and what was read survives a save and a second open unchanged, entries that could not
// be read included.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

const fs::path& FuzzDir() {
  static const fs::path dir = [] {
    const fs::path shm = "/dev/shm";
    std::string pattern =
        ((fs::is_directory(shm) ? shm : fs::temp_directory_path()) / "zarq-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return fs::path(pattern);
  }();
  return dir;
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path file = FuzzDir() / "settings.json";
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(FuzzDir())) fs::remove(entry.path(), ignored);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  zarq::Log log;
  zarq::SettingsStore store(log, file);
  // Compared as text: NaN never equals itself.
  const std::string first = store.ToJson().dump();
  if (!store.Flush()) std::abort();
  const std::string saved = ReadText(file);
  zarq::SettingsStore again(log, file);
  if (again.ToJson().dump() != first) std::abort();
  if (!again.Flush() || ReadText(file) != saved) std::abort();
  return 0;
}
