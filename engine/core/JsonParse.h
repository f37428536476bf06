#pragma once
// Reading JSON text that comes from outside the program (content, scripts, saved files), with
// the two guards nlohmann::json leaves to its caller: a key given twice in one object, which
// the library would quietly settle by keeping the last, and nesting so deep that the code
// walking the tree afterwards would run out of stack.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarq {

// Deeper than any tree a level designer writes (an object level is two JSON levels: the object
// and its "children"), and far below what the recursive readers can take.
inline constexpr int kMaxJsonDepth = 512;

enum class DuplicateKeys {
  Refuse,    // an error naming the key
  KeepLast,  // read on, keep the last value, and list where it happened
};

struct JsonParse {
  nlohmann::json value;                 // discarded when `ok()` is false
  std::string error;                    // what is wrong, empty when fine
  std::string pointer;                  // where, as a JSON pointer ("" for the whole text)
  std::vector<std::string> duplicates;  // pointers of keys given twice (KeepLast only)
  bool ok() const { return error.empty(); }
};

// A JSON number as a float, or nothing when it is no number or lies past the float range:
// 1e39 would otherwise turn into infinity (and be saved as null), which is undefined besides.
std::optional<float> FloatOf(const nlohmann::json& value);
// A JSON whole number that fits in an int, or nothing.
std::optional<int> IntOf(const nlohmann::json& value);
// The same for a double: a text such as 1e400 reads as infinity.
std::optional<double> DoubleOf(const nlohmann::json& value);

// One key as a JSON pointer token: "~" is written "~0" and "/" is "~1".
std::string EscapePointerToken(std::string_view key);

JsonParse ParseJson(std::string_view text, DuplicateKeys duplicates = DuplicateKeys::Refuse);

}  // namespace zarq
