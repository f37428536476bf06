// The saved record on an arbitrary text, read field by field as a launch reads it. Whatever
// the text, every field ends with a value that is saved and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/JsonRecord.h"
#include "shell/GameDatas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  zarq::GameDatas firstRun;
  firstRun.levelInd = 1;
  firstRun.musicVolume = 0.5f;
  zarq::GameDatas record;
  std::vector<zarq::ContentError> bad;
  zarq::OverwriteFieldsFromJson(record, text, firstRun, bad);
  const std::string saved = zarq::ToJson(record);
  zarq::GameDatas reloaded;
  std::vector<zarq::ContentError> again;
  if (!zarq::OverwriteFieldsFromJson(reloaded, saved, firstRun, again) || !again.empty())
    std::abort();
  if (zarq::ToJson(reloaded) != saved) std::abort();
  return 0;
}
