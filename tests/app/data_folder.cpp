/*
 * Starts the built app as a separate process and judges it from outside, by its exit code, its
 * error output and what it leaves in the data folder. Each test first prepares the folder or the
 * settings file, then calls run(), then looks at the results. Code 2 stands for a refused start
 * and 0 for a normal one.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/services/FolderLock.h"

namespace fs = std::filesystem;

namespace {

// The app as the student starts it, headless, on a data folder and a settings file of the
// test's own.
class DataFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("orvanta-datafolder-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a folder left by an earlier, broken-off run could have the same
    // name.
    fs::remove_all(root_);
    fs::create_directories(data());
    // The settings are a copy, which lets a test overwrite them without touching the source tree.
    fs::copy_file(fs::path(ORVANTA_SOURCE_DIR) / "config" / "settings.json", settings());
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path data() const { return root_ / "data"; }
  fs::path settings() const { return root_ / "settings.json"; }

  struct Run {
    int code;
    std::string err;
  };
  Run run() const { return run(data()); }
  Run run(const fs::path& folder) const {
    const fs::path err = root_ / "stderr.txt";
    // The app reads an empty input, and only its error output is kept. The call returns after the
    // app has ended, so the file is complete when it is read.
    const std::string cmd = std::string(ORVANTA_BUILD_DIR) + "/orvanta --headless --data-dir '" +
                            folder.string() + "' --settings '" + settings().string() +
                            "' </dev/null 2>'" + err.string() + "' >/dev/null";
    const int status = std::system(cmd.c_str());
    std::ifstream in(err);
    std::ostringstream text;
    text << in.rdbuf();
    // An app killed by a signal has no exit code; -1 stands for that and matches neither 0 nor 2.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
  }

  fs::path root_;
};

TEST_F(DataFolder, ASecondCopyOnTheSameFolderRefusesToStartAndNamesIt) {
  auto held = platform::FolderLock::acquire(data(), nullptr);
  ASSERT_TRUE(held.has_value());
  const Run r = run();
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("another copy of the app is using the data folder " + data().string()),
            std::string::npos)
      << r.err;
  EXPECT_FALSE(fs::exists(data() / "user.json")) << "nothing written";

  // The same folder is accepted once the lock is released, so the lock alone caused the refusal.
  held.reset();
  EXPECT_EQ(run().code, 0);
  EXPECT_TRUE(fs::exists(data() / "user.json"));
}

TEST_F(DataFolder, StartUpRemovesTheTemporaryFilesOfInterruptedSaves) {
  std::ofstream(data() / "user.json.tmp-4242") << R"({"points": 5)";
  std::ofstream(data() / "user.json") << R"({"points": 700})";
  ASSERT_EQ(run().code, 0);
  // The count takes in every entry, so a lock file left behind would fail the test too.
  int files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(data())) ++files;
  EXPECT_EQ(files, 1);
  EXPECT_TRUE(fs::exists(data() / "user.json"));
}

// Where not even the superuser can create a file, so that the check is seen to refuse when
// the tests run as root.
TEST_F(DataFolder, AFolderNoFileCanBeCreatedInIsRefusedEvenForTheSuperuser) {
  const Run r = run("/proc");
  EXPECT_EQ(r.code, 2) << r.err;
  // The message must begin with this text; the system's reason after the last colon is left open.
  EXPECT_EQ(r.err.rfind("orvanta: the data folder /proc cannot hold the profile: cannot create a "
                        "file in it: ",
                        0),
            0u)
      << r.err;
}

// The folder is tried for itself: what a link named user.json points to, here nothing, is
// judged when the profile is read, as any unreadable profile is.
TEST_F(DataFolder, ADanglingProfileLinkIsKeptAsideAndANewProfileStarts) {
  // A link can be created though its target doesn't exist.
  fs::create_symlink(root_ / "gone" / "user.json", data() / "user.json");
  const Run r = run();
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err.find("data folder"), std::string::npos) << r.err;
  std::vector<fs::path> kept;
  for (const auto& e : fs::directory_iterator(data())) {
    if (e.path().filename() != "user.json") kept.push_back(e.path());
  }
  ASSERT_EQ(kept.size(), 1u);
  // is_symlink looks at the link itself, where exists would follow it and report false.
  EXPECT_TRUE(fs::is_symlink(kept[0])) << kept[0];
  EXPECT_NE(r.err.find("user.json could not be used"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::is_symlink(data() / "user.json"));
  EXPECT_EQ(nlohmann::json::parse(std::ifstream(data() / "user.json"))["points"], 500);
  // Had the new profile been written through the link, this folder would have appeared.
  EXPECT_FALSE(fs::exists(root_ / "gone"));
}

TEST_F(DataFolder, ASettingOutOfRangeStopsTheStartWithItsMessageAndCodeTwo) {
  // A double reaches only about 1.8e308, so 1e400 can't be held. The number's first digit is the
  // 26th character of the line, the column that the message names.
  std::ofstream(settings()) << R"({"adSimulation.delayMs": 1e400})";
  const Run r = run();
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("holds a number too large to use (line 1, column 26)"), std::string::npos)
      << r.err;
}

}  // namespace
