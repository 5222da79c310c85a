// The demo content pack's generator, run as the build runs it, on a copy of the build's pack.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend/sdl/ImageHeader.h"
#include "support/Files.h"

namespace fs = std::filesystem;
using testing_support::readFile;
using testing_support::writeFile;

namespace {

// Each test spoils files in a temporary copy of its own, so the pack in the build folder stays as
// it was and no test sees another's damage.
class ContentPack : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing_support::makeTempDir("orvanta-pack-");
    fs::copy(fs::path(ORVANTA_BUILD_DIR) / "assets", dir_, fs::copy_options::recursive);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // The generator's summary line.
  std::string generate() const {
    // The output is caught inside the pack folder itself, so it is deleted again before returning
    // and is not there when the next run starts.
    const fs::path out = dir_ / ".out";
    const std::string cmd = "'" + (fs::path(ORVANTA_BUILD_DIR) / "make_content_pack").string() +
                            "' --out '" + dir_.string() + "' >'" + out.string() + "' 2>&1";
    const int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readFile(out);
    const std::string text = readFile(out);
    fs::remove(out);
    // Should the output hold no newline, find gives npos and the whole text is returned.
    return text.substr(0, text.find('\n'));
  }
  fs::path dir_;
};

bool mentions(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(ContentPack, AFileThatIsNoLongerWhatItDrewIsDrawnAgainAndNothingElse) {
  // This run sets the baseline: unless an untouched copy gives 0 drawn, the count of 1 after each
  // spoiling would prove nothing.
  ASSERT_TRUE(mentions(generate(), "(0 drawn,")) << "the build's own pack is up to date";
  struct Case {
    std::string path;
    std::string what;
    std::function<void(const fs::path&)> spoil;
  };
  const std::vector<Case> cases = {
      {"lock.png", "overwritten", [](const fs::path& f) { writeFile(f, "junk\n"); }},
      {"bg/button.jpg", "a byte changed, same size",
       [](const fs::path& f) {
         std::string bytes = readFile(f);
         // XOR with a non-zero value is sure to change the byte, 0xFF to 0xAA for instance, while
         // the file keeps its length, so comparing sizes alone would miss it.
         bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x55);
         writeFile(f, bytes);
       }},
      {"questionbank/age/bri1.png", "removed", [](const fs::path& f) { fs::remove(f); }},
  };
  for (const Case& c : cases) {
    const fs::path file = dir_ / c.path;
    c.spoil(file);
    // The cases share one folder, so each must leave it repaired for the next. The opening bracket
    // in the searched text keeps "(11 drawn," from passing as 1.
    EXPECT_TRUE(mentions(generate(), "(1 drawn,")) << c.path << ", " << c.what;
    EXPECT_TRUE(platform::sdl::probeImage(file).ok()) << c.path << ", " << c.what;
    EXPECT_TRUE(mentions(generate(), "(0 drawn,")) << c.path << ", " << c.what;
  }
}

}  // namespace
