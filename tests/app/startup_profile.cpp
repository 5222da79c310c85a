#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/main/Startup.h"
#include "support/AppHarness.h"
#include "support/Files.h"

namespace fs = std::filesystem;
using testing_support::AppHarness;
using testing_support::AppHarnessOptions;
using testing_support::readFile;

namespace {

std::vector<std::string> linesMentioning(const std::vector<std::string>& lines,
                                         const std::string& word) {
  std::vector<std::string> out;
  for (const auto& l : lines) {
    if (l.find(word) != std::string::npos) out.push_back(l);
  }
  return out;
}

TEST(StartupProfile, AFirstRunSavesANewProfileOf18MembersAtOnce) {
  AppHarness h;
  const auto file = h.userFile();
  ASSERT_TRUE(file.is_object());
  EXPECT_EQ(file.size(), 18u);
  EXPECT_EQ(file.begin().key(), "points");
  EXPECT_EQ(file["points"], 500);
  for (auto it = std::next(file.begin()); it != file.end(); ++it) EXPECT_EQ(*it, false) << it.key();
  EXPECT_EQ(h.ctx().user.json(), file);
}

TEST(StartupProfile, AStoredProfileIsUsedUnchangedAndNotWritten) {
  // Odd spacing, an unknown member and missing flags: any rewrite would show in the bytes.
  const std::string stored =
      "{ \"isWorkEnabled\":true,\"points\" : 120.5 ,\n \"theme\": [1,2],"
      " \"isWelcomeScreenEnabled\": true }";
  AppHarness h({.userJson = stored, .start = false});
  const fs::path file = h.dataDir() / "user.json";
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(24);
  fs::last_write_time(file, longAgo);

  auto banner = app::startUp(h.ctx());
  h.driver().wait(600);  // the splash has loaded and reloaded the profile

  EXPECT_EQ(h.scene(), "aa");
  EXPECT_EQ(readFile(file), stored);
  EXPECT_EQ(fs::last_write_time(file), longAgo);
  EXPECT_EQ(h.ctx().user.points(), 120.5);
  EXPECT_TRUE(h.ctx().user.flag("isWorkEnabled"));
  EXPECT_FALSE(h.ctx().user.has("isNovelsEnabled"));
}

TEST(StartupProfile, ACorruptFileIsKeptAsideWithOneLineAndANewProfileIsStarted) {
  AppHarness h({.userJson = "{\"points\": 900, \"isWorkEnabled\": tru"});
  const auto reports = linesMentioning(h.diagnostics(), "user.json");
  ASSERT_EQ(reports.size(), 1u);
  std::vector<fs::path> kept;
  for (const auto& e : fs::directory_iterator(h.dataDir())) {
    if (e.path().filename() != "user.json") kept.push_back(e.path());
  }
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(readFile(kept[0]), "{\"points\": 900, \"isWorkEnabled\": tru");
  EXPECT_NE(reports[0].find(kept[0].string()), std::string::npos) << reports[0];
  EXPECT_EQ(h.userFile()["points"], 500);
  EXPECT_EQ(h.userFile().size(), 18u);
}

TEST(StartupProfile, AProfileLackingFieldsLeavesTheAppUsableAndGainsOnlyWhatChanges) {
  AppHarness h({.userJson = R"({"theme": "dark"})"});
  EXPECT_EQ(h.userFile(), nlohmann::ordered_json::parse(R"({"theme": "dark"})"))
      << "start-up adds nothing";
  EXPECT_EQ(h.ctx().user.points(), 0);

  // The splash treats the absent welcome flag as false: it offers the tour and saves the flag.
  h.driver().wait(6000);
  EXPECT_EQ(h.scene(), "welcomeScreen/screen_first");
  EXPECT_EQ(h.userFile(),
            nlohmann::ordered_json::parse(R"({"theme": "dark", "isWelcomeScreenEnabled": true})"));
}

TEST(StartupProfile, AFailingSaveKeepsThePointsInMemoryAndSaysSoOnce) {
  AppHarness h({.userJson = R"({"points": 300, "isWelcomeScreenEnabled": false})"});
  // A directory where the store writes its temporary file: every save fails, even for root.
  fs::create_directory(h.dataDir() / ("user.json.tmp-" + std::to_string(::getpid())));

  h.driver().wait(6000);  // the splash sets the welcome flag and tries to save it
  h.ctx().user.setPoints(325);
  h.ctx().saveUser();
  h.goTo("menu");  // the home menu reloads the profile at its first load

  EXPECT_EQ(linesMentioning(h.diagnostics(), "could not save").size(), 1u);
  EXPECT_EQ(h.ctx().user.points(), 325) << "not replaced by the stale file";
  EXPECT_TRUE(h.ctx().user.flag("isWelcomeScreenEnabled"));
  EXPECT_EQ(h.userFile()["points"], 300);
}

}  // namespace
