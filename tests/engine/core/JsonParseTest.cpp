// Reading outside JSON: a key given twice and nesting past the limit are named by pointer;
// numbers past a float's or an int's range read as nothing.
#include "engine/core/JsonParse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace zarq {
namespace {

TEST(JsonParse, AKeyGivenTwiceIsNamedByItsPointer) {
  struct Case {
    std::string text;
    std::string pointer;
  };
  const Case cases[] = {
      {R"({"a": 1, "a": 2})", "/a"},
      {R"({"a": {"b": [0, {"c": 1, "c": 1}]}})", "/a/b/1/c"},
      {R"([{"x": 1}, [], {"y": 1, "y~/": 2, "y~/": 3}])", "/2/y~0~1"},
      {R"({"k": [1, 2, {"n": {}, "m": [[], {}], "m": 0}]})", "/k/2/m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Without a second argument a repeated key refuses the whole text: there is no value, only the
    // error and where it is.
    const JsonParse refused = ParseJson(c.text);
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.value.is_discarded());
    // An array index is a step of the pointer like a key. In the third case the key "y~/" is
    // escaped, "~" as "~0" and "/" as "~1", which gives "/2/y~0~1".
    EXPECT_EQ(refused.pointer, c.pointer);
    EXPECT_NE(refused.error.find("is given twice in one object"), std::string::npos);

    // The same text is accepted here, but the repeat is still reported, once.
    const JsonParse kept = ParseJson(c.text, DuplicateKeys::KeepLast);
    EXPECT_TRUE(kept.ok()) << kept.error;
    EXPECT_EQ(kept.duplicates, std::vector<std::string>{c.pointer});
  }
  EXPECT_EQ(ParseJson(R"({"a": 1, "a": 2})", DuplicateKeys::KeepLast).value["a"], 2);
  // The same key in two objects is no repeat.
  EXPECT_TRUE(ParseJson(R"([{"a": 1}, {"a": 2}, {"b": {"a": 3}}])").ok());
}

TEST(JsonParse, NestingPastTheLimitIsAnErrorAndUpToItReads) {
  // Objects and arrays take turns, so both kinds count toward the depth: nested(3) gives
  // {"c":[{"c":0}]}. The closing loop runs backwards so that each bracket matches its opener.
  auto nested = [](int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += i % 2 ? "[" : "{\"c\":";
    text += "0";
    for (int i = depth - 1; i >= 0; --i) text += i % 2 ? "]" : "}";
    return text;
  };
  EXPECT_TRUE(ParseJson(nested(kMaxJsonDepth)).ok());
  for (int depth : {kMaxJsonDepth + 1, 15000, 200000}) {
    SCOPED_TRACE(depth);
    const JsonParse deep = ParseJson(nested(depth));
    // The message spells the limit out, so it has to change along with kMaxJsonDepth.
    EXPECT_EQ(deep.error, "nested deeper than 512 levels");
    // rfind from position 0 tests for a prefix. The full pointer grows with the depth, so only its
    // beginning is compared.
    EXPECT_EQ(deep.pointer.rfind("/c/0/c/0", 0), 0u);
  }
  const JsonParse broken = ParseJson("{\"a\": ");
  // The text is six characters long, so the error lies at column 7, just past its end.
  EXPECT_EQ(broken.error.rfind("not valid JSON (parse error at line 1, column 7", 0), 0u)
      << broken.error;
}

TEST(JsonParse, NumbersThatDoNotFitReadAsNothing) {
  using Json = nlohmann::json;
  const float largest = std::numeric_limits<float>::max();
  EXPECT_EQ(FloatOf(Json::parse("3.4028235e+38")), largest);  // the largest float's own text
  EXPECT_EQ(FloatOf(Json::parse("-3.4028235e+38")), -largest);
  EXPECT_EQ(FloatOf(Json::parse("0.1")), 0.1f);
  EXPECT_EQ(FloatOf(Json::parse("7")), 7.0f);
  // 3.5e38 is barely above the largest float, about 3.4028e38. Text, null and true are not
  // converted to numbers.
  for (const char* text : {"1e39", "-1e39", "3.5e38", "\"1\"", "null", "true"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(FloatOf(Json::parse(text)));
  }
  EXPECT_FALSE(ParseJson("[1e400]").ok());  // the parser itself refuses this one
  // JSON text can't spell infinity or NaN, so these values are built directly.
  EXPECT_FALSE(DoubleOf(Json(std::numeric_limits<double>::infinity())));
  EXPECT_FALSE(FloatOf(Json(std::numeric_limits<double>::quiet_NaN())));
  EXPECT_EQ(DoubleOf(Json::parse("1e300")), 1e300);
  EXPECT_EQ(IntOf(Json::parse("-2147483648")), std::numeric_limits<int>::min());
  // The first two are one past either end of int. The third is the largest unsigned 64-bit number,
  // which a plain cast would turn into -1. 1.0 is refused because it is written as a fraction,
  // though its value is whole.
  for (const char* text : {"2147483648", "-2147483649", "18446744073709551615", "1.0", "\"3\""})
    EXPECT_FALSE(IntOf(Json::parse(text))) << text;
}

}  // namespace
}  // namespace zarq
