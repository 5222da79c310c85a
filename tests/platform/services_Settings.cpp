/*
 * Checks how Settings loads a JSON file and what it reports: files it refuses, settings that are
 * missing or of the wrong type, names that nothing reads, and secret values. The tests load small
 * temporary files or JSON built in memory, then look for fragments in the LoadError message or in
 * the lines passed to the setDiagnostics callback. Matching fragments leaves the rest of the
 * wording free to change.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/services/Settings.h"

namespace fs = std::filesystem;
using platform::Settings;

namespace {

// The process id in the name keeps test processes that run at the same time apart. Within one
// process the same name is overwritten, and the caller removes the file.
fs::path writeTemp(const std::string& name, const std::string& text) {
  fs::path p =
      fs::temp_directory_path() / ("orvanta-settings-" + std::to_string(::getpid()) + "-" + name);
  // The unnamed stream is destroyed at the end of this statement, so the bytes are on file before
  // the path is returned.
  std::ofstream(p, std::ios::binary) << text;
  return p;
}

bool mentions(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(Settings, AFileThatIsNotAJsonObjectIsRefusedWithAMessageNamingFileAndProblem) {
  struct Case {
    std::string text;
    std::string problem;
  };
  // Positions count from 1. In the fourth text the 1e999 in quotes is a string and must not be
  // reported; the number 1e400 starts at column 26 of the second line. In the last, the number at
  // column 8 is reported although a syntax error follows it.
  for (const Case& c : {Case{"{\"appIDStartup\": \"a\",\n \"x\": }", "line 2"},
                        Case{"[\"a\"]", "object"}, Case{"", "not valid JSON"},
                        Case{"{\"s\": \"1e999\",\n \"adSimulation.delayMs\": 1e400}",
                             "a number too large to use (line 2, column 26)"},
                        Case{"[1, 2, -1e999, ]", "too large to use (line 1, column 8)"}}) {
    fs::path file = writeTemp("bad.json", c.text);
    Settings::LoadError error;
    EXPECT_FALSE(Settings::fromFile(file, &error).has_value()) << c.text;
    EXPECT_TRUE(mentions(error.message, file.string())) << error.message;
    EXPECT_TRUE(mentions(error.message, c.problem)) << error.message;
    fs::remove(file);
  }

  Settings::LoadError error;
  EXPECT_FALSE(Settings::fromFile("/nonexistent/orvanta/settings.json", &error));
  EXPECT_TRUE(mentions(error.message, "/nonexistent/orvanta/settings.json")) << error.message;
}

TEST(Settings, AMissingOrIllTypedSettingIsNamedInOneLineOnlyOnce) {
  fs::path file =
      writeTemp("ok.json", R"({"appIDChapter": 12, "delayMs": 300, "verbose": true, "timeMs": 5000,
                                          "storePageURL": "https://example.org/x"})");
  Settings::LoadError error;
  auto loaded = Settings::fromFile(file, &error);
  // Removed before any setting is read, so the reads below depend only on what was loaded.
  fs::remove(file);
  ASSERT_TRUE(loaded) << error.message;
  Settings settings = std::move(*loaded);
  std::vector<std::string> lines;
  settings.setDiagnostics([&](const std::string& l) { lines.push_back(l); });

  EXPECT_EQ(settings.string("storePageURL"), "https://example.org/x");
  EXPECT_EQ(settings.number("delayMs"), 300);
  EXPECT_EQ(settings.boolean("verbose"), true);
  // The second argument is the largest value accepted, itself included: 5000 passes here, while a
  // limit of 4999 is refused below.
  EXPECT_EQ(settings.number("timeMs", 5000), 5000);
  EXPECT_TRUE(lines.empty());

  struct Case {
    // True when the read gave no value.
    std::function<bool()> readIsEmpty;
    std::string line;
  };
  std::vector<Case> cases = {
      {[&] { return !settings.string("appIDChapter"); },
       "setting \"appIDChapter\" must be a string"},
      {[&] { return !settings.string("placementIDChapter"); },
       "setting \"placementIDChapter\" is missing"},
      {[&] { return !settings.number("verbose"); }, "setting \"verbose\" must be a number"},
      {[&] { return !settings.boolean("delayMs"); }, "setting \"delayMs\" must be true or false"},
      {[&] { return !settings.number("timeMs", 4999); }, "setting \"timeMs\" must be at most 4999"},
  };
  for (const Case& c : cases) {
    lines.clear();
    EXPECT_TRUE(c.readIsEmpty());
    // The second read must come back empty again but add no line, which is why exactly one is
    // expected after both.
    EXPECT_TRUE(c.readIsEmpty());
    ASSERT_EQ(lines.size(), 1u) << c.line;
    EXPECT_TRUE(mentions(lines[0], c.line)) << lines[0];
  }
}

TEST(Settings, ANameNothingReadsGetsOneLineNamingItAndTheFileAndANestedOneSaysHowToWriteIt) {
  fs::path file = writeTemp("unknown.json", R"({"known": 1, "a.b": 2, "knwon": 3, "x": {"y": 4},
                                                "a": {"b": 50, "c": 1}})");
  Settings::LoadError error;
  auto settings = Settings::fromFile(file, &error);
  fs::remove(file);
  ASSERT_TRUE(settings) << error.message;
  std::vector<std::string> lines;
  settings->setDiagnostics([&](const std::string& l) { lines.push_back(l); });
  // The lines are expected in order of name, not of the file: "a" stands last in the file and is
  // reported first. Its inner "b" does not count as the known "a.b", so the message lists the
  // dotted names to write instead.
  settings->reportUnknown({"known", "a.b", "a.c"});

  ASSERT_EQ(lines.size(), 3u);
  for (const auto& l : lines) EXPECT_TRUE(mentions(l, file.string())) << l;
  EXPECT_TRUE(mentions(lines[0], "setting \"a\" is not one the app reads")) << lines[0];
  EXPECT_TRUE(mentions(lines[0], "not nested")) << lines[0];
  EXPECT_TRUE(mentions(lines[0], "\"a.b\", \"a.c\"")) << lines[0];
  EXPECT_TRUE(mentions(lines[1], "setting \"knwon\" is not one the app reads")) << lines[1];
  // No known name starts with "x.": its object is an unknown name like any other.
  EXPECT_TRUE(mentions(lines[2], "setting \"x\" is not one the app reads")) << lines[2];
  EXPECT_FALSE(mentions(lines[2], "nested")) << lines[2];
}

TEST(Settings, ASecretsValueNeverAppearsInAnyMessage) {
  const std::string secret = "K3y-s3cr3t-ABCDEF";
  // Broken right after the secret: a parser's own message would quote it.
  fs::path broken = writeTemp("secret.json", "{\"sdkKeyRewarded\": \"" + secret);
  Settings::LoadError error;
  EXPECT_FALSE(Settings::fromFile(broken, &error));
  fs::remove(broken);
  EXPECT_FALSE(error.message.empty());
  // Looks for the first three characters only, so a message that quotes just the start of the
  // secret fails too.
  EXPECT_FALSE(mentions(error.message, "K3y")) << error.message;

  Settings settings = Settings::fromJson({{"sdkKeyRewarded", secret}});
  settings.markSecret("sdkKeyRewarded");
  std::vector<std::string> lines;
  settings.setDiagnostics([&](const std::string& l) { lines.push_back(l); });
  // Marking a name as secret does not keep its value from the code that reads it.
  EXPECT_EQ(settings.string("sdkKeyRewarded"), secret);
  EXPECT_FALSE(settings.number("sdkKeyRewarded"));
  EXPECT_FALSE(settings.boolean("sdkKeyRewarded"));
  // Two reads of the wrong type, as number and as boolean, share one line: the report is made once
  // for the name.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(mentions(lines[0], "sdkKeyRewarded"));
  for (const auto& l : lines) EXPECT_FALSE(mentions(l, "K3y")) << l;
}

}  // namespace
