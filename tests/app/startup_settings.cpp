#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/AppHarness.h"

using testing_support::AppHarness;

namespace {

int linesNaming(const std::vector<std::string>& lines, const std::string& word) {
  int n = 0;
  for (const auto& l : lines) n += l.find(word) != std::string::npos ? 1 : 0;
  return n;
}

TEST(StartupSettings, TheShippedSettingsGiveEveryValueAndAWellFormedKey) {
  AppHarness h;
  const auto& s = h.ctx().settings;
  for (const auto* v :
       {&s.appIDStartup, &s.placementIDBanner, &s.appIDChapter, &s.placementIDChapter,
        &s.storePageURL, &s.socialPageURL, &s.microBlogPageURL, &s.contactEmail}) {
    EXPECT_FALSE(v->empty());
  }
  ASSERT_TRUE(s.sdkKeyRewarded.has_value());
  EXPECT_EQ(s.sdkKeyRewarded->size(), 86u);
  EXPECT_EQ(linesNaming(h.diagnostics(), "setting"), 0);
}

TEST(StartupSettings, AMalformedRewardedKeyIsReportedOnceWithoutItsValueAndLeftUnset) {
  const std::string good(86, 'a');
  const std::vector<nlohmann::json> keys = {
      std::string(85, 'a'),               // too short
      good + "b",                         // too long
      std::string(85, 'a') + "=",         // a character outside the alphabet
      std::string(84, 'a') + "\xc3\xa9",  // a letter, but not an ASCII one
      12345,                              // not a string
      nullptr,                            // missing
  };
  for (const auto& key : keys) {
    AppHarness h({.start = false, .settings = {{"sdkKeyRewarded", key}}});
    EXPECT_FALSE(h.ctx().settings.sdkKeyRewarded.has_value()) << key;
    EXPECT_EQ(linesNaming(h.diagnostics(), "sdkKeyRewarded"), 1) << key;
    if (key.is_string()) {
      EXPECT_EQ(linesNaming(h.diagnostics(), key.get<std::string>()), 0) << "the key is secret";
    }
  }
  AppHarness ok({.start = false, .settings = {{"sdkKeyRewarded", "-_" + std::string(84, 'Z')}}});
  EXPECT_TRUE(ok.ctx().settings.sdkKeyRewarded.has_value());
}

TEST(StartupSettings, AMissingSettingIsNamedOnStderrAndReadsAsEmpty) {
  AppHarness h({.start = false, .settings = {{"storePageURL", nullptr}}});
  EXPECT_EQ(h.ctx().settings.storePageURL, "");
  EXPECT_EQ(linesNaming(h.diagnostics(), "storePageURL"), 1);
}

}  // namespace
