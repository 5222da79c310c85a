// Links open through xdg-open found on PATH; here PATH holds stand-ins that fail, succeed or
// take their time in the ways the real one does.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "backend/BackendFixture.h"
#include "platform/backend/sdl/SdlUrlOpener.h"

namespace fs = std::filesystem;
using backend_test::TempDir;
using namespace std::chrono_literals;

namespace {

// An address a shell would have mangled, and run part of.
const std::string url = "https://example.org/contact us?a=1&b=2;$(touch pwned)'\"";

struct Lines {
  std::mutex mutex;
  std::vector<std::string> seen;
  platform::sdl::SdlUrlOpener::Diagnostics sink() {
    return [this](const std::string& l) {
      const std::lock_guard<std::mutex> hold(mutex);
      seen.push_back(l);
    };
  }
  std::vector<std::string> after(std::chrono::milliseconds patience) {
    const auto until = std::chrono::steady_clock::now() + patience;
    for (;;) {
      {
        const std::lock_guard<std::mutex> hold(mutex);
        if (!seen.empty() || std::chrono::steady_clock::now() > until) return seen;
      }
      std::this_thread::sleep_for(10ms);
    }
  }
};

// PATH for the scope: the stand-in's directory first, the system's after it unless `alone`.
class PathOf {
 public:
  explicit PathOf(const fs::path& dir, bool alone = false)
      : old_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    ::setenv("PATH", (dir.string() + (alone ? "" : ":/usr/bin:/bin")).c_str(), 1);
  }
  ~PathOf() { ::setenv("PATH", old_.c_str(), 1); }

 private:
  std::string old_;
};

void writeHandler(const fs::path& dir, const std::string& body, fs::perms perms) {
  std::ofstream(dir / "xdg-open") << "#!/bin/sh\n" << body << "\n";
  fs::permissions(dir / "xdg-open", perms);
}

}  // namespace

TEST(UrlOpener, WhenTheSystemCannotOpenALinkOneLineNamesTheAddressAndTheReason) {
  const fs::perms runnable = fs::perms::owner_all;
  const struct {
    const char* name;
    std::string body;  // empty: no xdg-open at all
    fs::perms perms;
    std::string reason;
  } cases[] = {
      {"missing", "", runnable, "xdg-open is not on PATH"},
      {"not runnable", "exit 0", fs::perms::owner_read, "xdg-open cannot start: Permission denied"},
      {"no handler", "exit 3", runnable,
       "xdg-open found no program to open it with (exit status 3)"},
      {"handler failed", "exit 4", runnable,
       "the program xdg-open chose failed to open it (exit status 4)"},
      {"other failure", "kill -9 $$", runnable, "xdg-open was killed by signal 9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir bin;
    if (!c.body.empty()) writeHandler(bin.path, c.body, c.perms);
    // The stand-in alone: the system's directories may hold the real one, which execvp would
    // go on to find past a stand-in that cannot start.
    PathOf path(bin.path, /*alone=*/true);
    Lines lines;
    platform::sdl::SdlUrlOpener opener(lines.sink());
    opener.open(url);
    EXPECT_EQ(lines.after(10s), std::vector<std::string>{"cannot open " + url + ": " + c.reason});
  }
}

TEST(UrlOpener, TheAddressIsOneArgumentAndTheLoopNeverWaitsForTheBrowser) {
  TempDir bin;
  const fs::path got = bin.path / "argv";
  const fs::path release = bin.path / "release";
  // A handler that stays, as one that runs the browser in the foreground does, until the test
  // lets it go (or ten seconds pass, should open() wait for it), then fails.
  writeHandler(bin.path,
               "printf '%s|%s' \"$#\" \"$1\" >'" + got.string() + "'\ni=0\nwhile [ ! -e '" +
                   release.string() +
                   "' ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done\nexit 4",
               fs::perms::owner_all);
  PathOf path(bin.path);
  Lines lines;
  platform::sdl::SdlUrlOpener opener(lines.sink());
  opener.open(url);
  // open() is back while the handler still runs: nothing has been reported yet.
  EXPECT_TRUE(lines.after(0ms).empty());
  std::ofstream{release};
  EXPECT_EQ(lines.after(10s).size(), 1u) << "its failure is still heard of";
  std::ifstream in(got);
  std::ostringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "1|" + url);
  EXPECT_FALSE(fs::exists("pwned"));
}
