/*
 * Runs a set of JSON texts through parseOrderedJson and through nlohmann's own ordered parse, and
 * requires the same result from both. The helper outcome flattens a result to one string, so
 * values, member order, repeated names and failures are all compared the same way.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/services/OrderedJsonParse.h"

using nlohmann::ordered_json;
using platform::parseOrderedJson;

namespace {

// The dump of the value, or the error's text, which names its type ("parse_error.101").
std::string outcome(const std::function<ordered_json()>& parse) {
  try {
    // dump runs inside the try as well, so a value that cannot be written out also becomes text
    // instead of ending the test.
    return parse().dump();
  } catch (const nlohmann::json::exception& e) {
    return std::string("error: ") + e.what();
  }
}

// Many members, some of them repeated far apart, at the top and in a nested object.
std::string manyMembers() {
  std::string members;
  for (int i = 0; i < 3000; ++i) {
    // The remainder makes k0 to k499 come twice, 2500 members apart: k0 has 0 first and 2500
    // later.
    members += "\"k" + std::to_string(i % 2500) + "\": " + std::to_string(i) + ", ";
  }
  return "{" + members + "\"nested\": {" + members + "\"end\": null}}";
}

TEST(OrderedJsonParse, GivesWhatTheLibrarysOrderedParseGivesValuesOrderRepeatsAndErrors) {
  const std::vector<std::string> texts = {
      R"({"zeta": 1, "alpha": 2, "mid": {"b": true, "a": false}})",
      R"({"points": 900, "x": [1, -2, 18446744073709551615, 2.5, -0.0, 1e300, "s", null]})",
      R"({"a": 1, "b": 2, "a": 3})",
      R"({"a": {"x": 1, "y": 2}, "b": 0, "a": {"z": 3}})",
      R"({"a": [1], "a": "now a string", "c": {"k": 1, "k": {"k": 2, "k": 3}}})",
      R"([{"r": 1, "r": 2}, {"s": 1}, [], {}])",
      R"({"\u00e9t\u00e9": "\ud83d\ude00", "tab\tin": "\"q\""})",
      "{}",
      "  \n\t{ } ",
      "42",
      "\"text\"",
      "null",
      R"({"points": 5e999})",
      R"({"a": 1,})",
      R"({"a" 1})",
      R"({"a": 1} trailing)",
      R"({"a": tru})",
      "",
      "\"\xff\"",
      manyMembers(),
  };
  for (const auto& text : texts) {
    // For a text that both parsers refuse, the messages must match too.
    EXPECT_EQ(outcome([&] { return parseOrderedJson(text); }),
              outcome([&] { return ordered_json::parse(text); }))
        << text.substr(0, 80);
  }
}

}  // namespace
