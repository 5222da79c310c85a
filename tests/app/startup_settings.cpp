/*
 * Feeds good, malformed, missing and unknown settings through AppHarness and checks both results:
 * the value that lands in ctx().settings and the lines that land in the diagnostics. The lines are
 * counted by a word they contain, so the tests don't depend on their full wording. The last test
 * reads the README's table and compares it with app::knownSettings().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/config/SettingsReader.h"
#include "support/AppHarness.h"

using testing_support::AppHarness;

namespace {

// Counts lines, not occurrences: a line with the word twice adds one. An empty word is found in
// every line.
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
  // Each string after the first two is 86 bytes long, so only its characters can get it refused:
  // 85 + "=" is 86, and 84 plus the two UTF-8 bytes of the accented letter is 86 too.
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
    // get<std::string>() throws on the number and the null, so only string keys are searched for.
    if (key.is_string()) {
      EXPECT_EQ(linesNaming(h.diagnostics(), key.get<std::string>()), 0) << "the key is secret";
    }
  }
  // The accepted counterpart: 2 + 84 = 86 characters, with both punctuation marks of the alphabet.
  AppHarness ok({.start = false, .settings = {{"sdkKeyRewarded", "-_" + std::string(84, 'Z')}}});
  EXPECT_TRUE(ok.ctx().settings.sdkKeyRewarded.has_value());
}

TEST(StartupSettings, AMissingSettingIsNamedOnStderrAndReadsAsEmpty) {
  AppHarness h({.start = false, .settings = {{"storePageURL", nullptr}}});
  EXPECT_EQ(h.ctx().settings.storePageURL, "");
  EXPECT_EQ(linesNaming(h.diagnostics(), "storePageURL"), 1);
}

TEST(StartupSettings, AKeyTheAppDoesNotReadGetsOneLineAndTheAppGoesOn) {
  struct Case {
    nlohmann::json settings;
    std::string named;  // empty: no line
  };
  // The same key is known when written flat with a dot and unknown when nested, where the line
  // names it by its joined path. The last case differs from storePageURL only in letter case.
  const std::vector<Case> cases = {
      {{{"rewardedVideo.rewardAmount", 50}, {"adSimulation.delayMs", 10}}, ""},
      {{{"rewardedVideo", {{"rewardAmount", 50}}}}, "\"rewardedVideo.rewardAmount\""},
      {{{"storePageUrl", "https://example.org"}}, "\"storePageUrl\""},
  };
  for (const Case& c : cases) {
    AppHarness h({.settings = c.settings});
    EXPECT_EQ(linesNaming(h.diagnostics(), "setting"), c.named.empty() ? 0 : 1) << c.settings;
    // An empty name would match every line, so the silent case skips this check.
    if (!c.named.empty()) {
      EXPECT_EQ(linesNaming(h.diagnostics(), c.named), 1) << c.settings;
    }
    h.driver().wait(7000);
    EXPECT_EQ(h.scene(), "welcomeScreen/screen_first") << c.settings;
  }
}

// The README's table of settings is what a user has to go on: it lists every key the app reads
// and no other.
TEST(StartupSettings, TheReadmeListsEveryKeyTheAppReads) {
  std::ifstream in(std::string(ORVANTA_SOURCE_DIR) + "/README.md");
  ASSERT_TRUE(in);
  std::vector<std::string> listed;
  bool inSection = false;
  for (std::string line; std::getline(in, line);) {
    // Each "## " heading opens or closes the section; a "### " heading does not start with "## ",
    // so it leaves the flag alone.
    if (line.starts_with("## ")) inSection = line == "## Settings";
    if (!inSection || !line.starts_with("| `")) continue;
    // The name starts at index 3, after the bar, space and backtick. For storePageURL the closing
    // backtick is at 15, giving a length of 12.
    listed.push_back(line.substr(3, line.find('`', 3) - 3));
  }
  auto known = app::knownSettings();
  // Sorting makes row order irrelevant, but a key listed twice still counts as a difference.
  std::sort(listed.begin(), listed.end());
  std::sort(known.begin(), known.end());
  EXPECT_EQ(listed, known);
}

}  // namespace
