// The app's command line, through the built program itself: what a user types and what comes
// back on each stream.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/Files.h"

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
    dir_ = testing_support::makeTempDir("orvanta-cli-");
    ASSERT_TRUE(fs::exists(app_)) << app_ << " is not built";
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  Outcome run(const std::string& args, const std::string& input = "/dev/null") const {
    // A start that hangs (on a FIFO, say) fails the test instead of stalling it. Without a
    // display, a run without --headless stops at once instead of opening a window. The app
    // runs in the test's folder, where a script's relative paths lead.
    const std::string cmd =
        "cd '" + dir_.string() +
        "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 '" + app_.string() +
        "' " + args + " <'" + input + "' >'" + (dir_ / "out").string() + "' 2>'" +
        (dir_ / "err").string() + "'";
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
  std::ofstream(dir_ / "phone.txt") << "screen 720x1280\nexpect-scene nowhere\n";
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
      {"--data-dir " + d, 2,
       "no display available: neither DISPLAY nor WAYLAND_DISPLAY is set; try --headless "
       "--script FILE (the README's \"Running it\" has one)"},
      // The pair agrees, so the run goes on to the script.
      {"--headless --data-dir " + d + " --screen 720x1280 --script " + d + "/phone.txt", 1,
       "script line 2: expected scene nowhere"},
  };
  for (const auto& c : cases) {
    const Outcome o = run(c.args);
    EXPECT_EQ(o.code, c.code) << c.args << "\n" << o.err;
    EXPECT_NE(o.err.find(c.message), std::string::npos) << c.args << "\n" << o.err;
  }
}

// What a newcomer may hand the app by mistake: each is refused at start with code 2 and one
// line saying what is wrong, before any data folder is touched or any profile written.
TEST_F(CommandLine, InputsNoScreenFileOrFolderCanServeAreRefusedInOneLineBeforeAnythingIsSaved) {
  const std::string d = dir_.string();
  std::ofstream(dir_ / "file.txt") << "not a folder\n";
  std::ofstream(dir_ / "huge-screen.txt") << "# a tablet\nscreen 8193x1024\nwait 600\n";
  std::ofstream(dir_ / "endless-screen.txt") << "screen 99999999999999999999999x1\n";
  std::ofstream(dir_ / "negative-screen.txt") << "screen -64x-64\n";
  std::ofstream(dir_ / "phone.txt") << "screen 720x1280\nwait 600\n";
  ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  std::ofstream(dir_ / "big.json") << "{\"pad\": \"" << std::string(1024 * 1024, ' ') << "\"}";
  const std::string fresh = " --data-dir " + d + "/fresh";
  const std::string sizes = " is not a size a screen can be (each side must be 64 to 8192 pixels)";
  const std::string settingsHint =
      "; the app needs it for its advertising ids and links (see --settings)";
  struct Case {
    std::string args;
    std::string line;
  };
  std::vector<Case> cases = {
      {"--headless --data-dir " + d + "/file.txt",
       "orvanta: the data folder " + d +
           "/file.txt cannot hold the profile: it is a file, not a "
           "folder"},
      {"--headless --data-dir " + d + "/file.txt/data",
       "orvanta: the data folder " + d +
           "/file.txt/data cannot hold the profile: cannot create "
           "directory " +
           d + "/file.txt/data: Not a directory"},
      {"--headless --screen 20000x30000" + fresh, "orvanta: --screen 20000x30000" + sizes},
      // A window is refused as early, and with no word of --headless: a display may well exist.
      {"--screen 20000x30000" + fresh, "orvanta: --screen 20000x30000" + sizes},
      {"--headless --screen 63x1024" + fresh, "orvanta: --screen 63x1024" + sizes},
      {"--headless --script " + d + "/huge-screen.txt" + fresh,
       "script line 2: screen 8193x1024" + sizes},
      {"--headless --script " + d + "/endless-screen.txt" + fresh,
       "script line 1: screen 99999999999999999999999x1" + sizes},
      {"--headless --script " + d + "/negative-screen.txt" + fresh,
       "script line 1: screen -64x-64" + sizes},
      {"--headless --screen 1080x1920 --script " + d + "/phone.txt" + fresh,
       "orvanta: --screen 1080x1920 and the script's screen line 720x1280 differ; give one of "
       "them"},
      {"--headless --script /dev/zero" + fresh,
       "orvanta: the script /dev/zero is larger than 1048576 bytes"},
      {"--headless --settings " + d + "/fifo" + fresh,
       "orvanta: settings file " + d + "/fifo is not a regular file" + settingsHint},
      {"--headless --settings /dev/zero" + fresh,
       "orvanta: settings file /dev/zero is not a regular file" + settingsHint},
      {"--headless --settings " + d + "/big.json" + fresh,
       "orvanta: settings file " + d + "/big.json is larger than 1048576 bytes" + settingsHint},
  };
  // The superuser writes through any permission, so only others can see this one refused.
  if (::geteuid() != 0) {
    fs::create_directory(dir_ / "locked");
    fs::permissions(dir_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    cases.push_back({"--headless --data-dir " + d + "/locked",
                     "orvanta: the data folder " + d +
                         "/locked cannot hold the profile: cannot create a file in it: Permission "
                         "denied"});
  }
  for (const auto& c : cases) {
    const Outcome o = run(c.args);
    EXPECT_EQ(o.code, 2) << c.args << "\n" << o.err;
    EXPECT_EQ(o.err, c.line + "\n") << c.args;
  }
  EXPECT_FALSE(fs::exists(dir_ / "fresh"));
  std::error_code ec;
  EXPECT_FALSE(fs::exists(dir_ / "locked" / "user.json", ec));
  fs::permissions(dir_ / "locked", fs::perms::owner_all, ec);
}

// Without --script the script comes from standard input, and from a terminal that read would
// look like a hang: the app says first what it waits for.
TEST_F(CommandLine, AScriptReadFromATerminalIsAnnouncedBeforeItIsRead) {
  const int keyboard = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(keyboard, 0);
  ASSERT_EQ(::grantpt(keyboard), 0);
  ASSERT_EQ(::unlockpt(keyboard), 0);
  const std::string terminal = ::ptsname(keyboard);
  // Held open, so that the lines typed wait in the terminal until the app reads them.
  const int held = ::open(terminal.c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(held, 0);
  const std::string typed = "expect-scene nowhere\n\x04";  // Ctrl-D ends the script
  ASSERT_EQ(::write(keyboard, typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
  const Outcome o = run("--headless --data-dir " + dir_.string(), terminal);
  ::close(held);
  ::close(keyboard);
  EXPECT_EQ(o.code, 1) << o.err;
  EXPECT_EQ(o.err.rfind("orvanta: reading the script from the terminal, one command a line; "
                        "Ctrl-D ends it\n",
                        0),
            0u)
      << o.err;
  EXPECT_NE(o.err.find("script line 1: expected scene nowhere"), std::string::npos) << o.err;
}

// The README's headless example names this script; run as it stands, it walks to its end.
TEST_F(CommandLine, TheReadmesExampleScriptWalksToAPageAndTakesItsPicture) {
  const std::string example = "examples/walk.txt";
  EXPECT_NE(read(fs::path(ORVANTA_SOURCE_DIR) / "README.md").find("--script " + example),
            std::string::npos);
  const Outcome o = run("--headless --data-dir " + dir_.string() + "/data --script '" +
                        (fs::path(ORVANTA_SOURCE_DIR) / example).string() + "'");
  EXPECT_EQ(o.code, 0) << o.err;
  EXPECT_NE(o.err.find("scene: questionbank/age/bri\n"), std::string::npos) << o.err;
  const std::string png = read(dir_ / "build/walk.png");
  ASSERT_GE(png.size(), 24u) << "no picture";
  const auto at = [&png](std::size_t i) {
    return static_cast<unsigned>(static_cast<unsigned char>(png[i]));
  };
  // The PNG header's width and height, big-endian: the script's screen.
  EXPECT_EQ((at(16) << 24 | at(17) << 16 | at(18) << 8 | at(19)), 720u);
  EXPECT_EQ((at(20) << 24 | at(21) << 16 | at(22) << 8 | at(23)), 1280u);
}
