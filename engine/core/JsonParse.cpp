/*
 * Parses JSON text under a callback that follows the nesting, and converts JSON numbers to C++
 * ones without leaving their range. ParseJson hands the parser a Tracker, which keeps a stack of
 * the open objects and arrays and builds from it the pointer to a repeated key or to a level too
 * deep. A refusal leaves the parser as an exception and ends up as text in the result. The number
 * readers answer with an empty optional instead of an error.
 */
#include "engine/core/JsonParse.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>

namespace zarq {
namespace {

using Json = nlohmann::json;

// Thrown from inside the parser's callback to stop it at the first refused key or level.
struct Refused : std::runtime_error {
  Refused(std::string message, std::string where)
      : std::runtime_error(std::move(message)), pointer(std::move(where)) {}
  std::string pointer;
};

// Follows the parser through the text so that a refused key can be named by its pointer.
class Tracker {
 public:
  explicit Tracker(DuplicateKeys duplicates, std::vector<std::string>& found)
      : duplicates_(duplicates), found_(found) {}

  bool operator()(int, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
      case Json::parse_event_t::array_start:
        // The check comes before the push, so the 512th open level is accepted and the 513th
        // refused, and the pointer names the place of the container being opened.
        if (levels_.size() >= static_cast<std::size_t>(kMaxJsonDepth))
          throw Refused("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels",
                        Pointer());
        levels_.push_back({event == Json::parse_event_t::array_start, 0, {}, {}});
        break;
      case Json::parse_event_t::key:
        Key(parsed.get_ref<const std::string&>());
        break;
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        // The closed level goes first, so that Completed counts the finished container in the
        // array around it.
        levels_.pop_back();
        Completed();
        break;
      case Json::parse_event_t::value:
        Completed();
        break;
    }
    // True tells the parser to keep the value; nothing is filtered out here.
    return true;
  }

 private:
  struct Level {
    bool array = false;
    // Position of the element now being read. Arrays use this for the pointer, objects use `key`.
    std::size_t index = 0;
    std::string key;
    std::set<std::string, std::less<>> keys;
  };

  void Key(const std::string& key) {
    Level& level = levels_.back();
    // Set before the duplicate check, since Pointer() reads it to name the repeated key.
    level.key = key;
    if (level.keys.insert(key).second) return;
    if (duplicates_ == DuplicateKeys::Refuse)
      throw Refused("the key \"" + key + "\" is given twice in one object", Pointer());
    found_.push_back(Pointer());
  }

  void Completed() {
    if (!levels_.empty() && levels_.back().array) ++levels_.back().index;
  }

  // In {"a":[1,{"b":1,"b":2}]} the second "b" is met with three levels open: an object at key "a",
  // an array at index 1 and an object at key "b", which gives "/a/1/b".
  std::string Pointer() const {
    std::string pointer;
    for (const Level& level : levels_)
      pointer += '/' + (level.array ? std::to_string(level.index) : EscapePointerToken(level.key));
    return pointer;
  }

  DuplicateKeys duplicates_;
  std::vector<std::string>& found_;
  std::vector<Level> levels_;
};

// "[json.exception.parse_error.101] parse error at line 1, column 2: ..." without its tag.
std::string PlainMessage(const std::string& what) {
  const std::size_t tagEnd = what.find("] ");
  return tagEnd == std::string::npos ? what : what.substr(tagEnd + 2);
}

}  // namespace

std::optional<double> DoubleOf(const Json& value) {
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  if (!std::isfinite(number)) return std::nullopt;
  return number;
}

std::string EscapePointerToken(std::string_view key) {
  std::string escaped;
  for (char c : key) {
    if (c == '~')
      escaped += "~0";
    else if (c == '/')
      escaped += "~1";
    else
      escaped += c;
  }
  return escaped;
}

std::optional<float> FloatOf(const Json& value) {
  const std::optional<double> number = DoubleOf(value);
  if (!number) return std::nullopt;
  // The largest float's shortest text ("3.4028235e+38") reads as a double a little above it;
  // anything up to half a step past it still rounds to it.
  const double largest = std::numeric_limits<float>::max();
  const double size = std::fabs(*number);
  // Floats this large are 2^104 apart, so 2^103 is half a step. The exact halfway point would
  // already round to infinity, hence >=.
  if (size >= largest + std::ldexp(1.0, 103)) return std::nullopt;
  // Casting a double beyond the float range is undefined, so the largest float takes the number's
  // sign instead.
  if (size > largest) return static_cast<float>(std::copysign(largest, *number));
  return static_cast<float>(*number);
}

std::optional<int> IntOf(const Json& value) {
  // The parser stores whole numbers without a minus as unsigned and those with one as signed. Each
  // is compared at full width before narrowing: 2147483647 passes, 2147483648 does not, and
  // neither does 2.0, which is stored as floating point.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
      return static_cast<int>(number);
  } else if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
      return static_cast<int>(number);
  }
  return std::nullopt;
}

JsonParse ParseJson(std::string_view text, DuplicateKeys duplicates) {
  JsonParse result;
  Tracker tracker(duplicates, result.duplicates);
  try {
    // std::ref keeps this one tracker in use however often the library copies its callback.
    result.value = Json::parse(text.begin(), text.end(), std::ref(tracker));
  } catch (const Refused& refused) {
    result.error = refused.what();
    result.pointer = refused.pointer;
  } catch (const Json::exception& failure) {
    result.error = "not valid JSON (" + PlainMessage(failure.what()) + ")";
  }
  // After an exception the value is still null, which is also a valid document; marking it
  // discarded tells the two apart.
  if (!result.ok()) result.value = Json(Json::value_t::discarded);
  return result;
}

}  // namespace zarq
