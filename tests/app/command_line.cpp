// The app's command line, through the built program itself: what a user types and what comes
// back on each stream.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Outcome {
  int code = -1;
  std::string out;
  std::string err;
};

class CommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "orvanta-cli-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    ASSERT_TRUE(fs::exists(app_)) << app_ << " is not built";
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  Outcome run(const std::string& args) const {
    const std::string cmd = "'" + app_.string() + "' " + args + " </dev/null >'" +
                            (dir_ / "out").string() + "' 2>'" + (dir_ / "err").string() + "'";
    const int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(dir_ / "out"), read(dir_ / "err")};
  }
  static std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  const fs::path app_ = fs::path(ORVANTA_BUILD_DIR) / "orvanta";
  fs::path dir_;
};

}  // namespace

TEST_F(CommandLine, ValuesFollowASpaceOrAnEqualsSignAndMistakesEndTheRunWithTwo) {
  std::ofstream(dir_ / "script.txt") << "# first line\nexpect-scene nowhere\n";
  std::ofstream(dir_ / "file.txt") << "not a folder\n";
  const std::string d = dir_.string();
  const struct {
    std::string args;
    int code;
    std::string message;
  } cases[] = {
      // The script is read from the file, not from the empty standard input.
      {"--headless --data-dir=" + d + " --script=" + d + "/script.txt", 1,
       "script line 2: expected scene nowhere"},
      {"--headless --data-dir " + d + " --script " + d + "/script.txt", 1,
       "script line 2: expected scene nowhere"},
      {"--headless=yes", 2, "orvanta: --headless takes no value"},
      {"--screen=", 2, "orvanta: --screen= needs a value"},
      {"--screen=12by4", 2, "orvanta: --screen wants WIDTHxHEIGHT in pixels, not \"12by4\""},
      {"--headless --data-dir=" + d + " --assets=" + d + "/file.txt", 2,
       "orvanta: --assets " + d + "/file.txt is not a directory"},
      {"--headless --data-dir=" + d + " --assets " + d + "/missing", 2,
       "orvanta: --assets " + d + "/missing is not a directory"},
      {"--check-assets=" + d + "/missing", 2, d + "/missing is not a directory"},
  };
  for (const auto& c : cases) {
    const Outcome o = run(c.args);
    EXPECT_EQ(o.code, c.code) << c.args << "\n" << o.err;
    EXPECT_NE(o.err.find(c.message), std::string::npos) << c.args << "\n" << o.err;
  }
}
