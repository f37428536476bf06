// The sim's input script on arbitrary text: it parses, or names the line that is wrong.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
  std::string error;
  const auto events = zarq::ParseInputScript(text, &error);
  if (!events && error.rfind("input line ", 0) != 0) std::abort();
  return 0;
}
