/*
 * Runs app::assetProblems on directories built to contain known faults and compares the lines it
 * returns. SpoiltPack copies the built assets and damages the copy, leaving the source alone; the
 * other tests start from nearly empty directories holding a FIFO or an oversized manifest.
 * Directory names carry the process id, so test processes running at once do not share them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/main/AssetCheck.h"
#include "support/BrokenFiles.h"

namespace fs = std::filesystem;
using broken_files::readBytes;
using broken_files::writeBytes;

namespace {

// The demo pack, copied, with one file of each kind of fault a content team's directory has.
struct SpoiltPack {
  SpoiltPack() {
    fs::remove_all(dir);
    fs::copy(fs::path(ORVANTA_BUILD_DIR) / "assets", dir, fs::copy_options::recursive);
    const std::string bri1 = readBytes(dir / "questionbank/age/bri1.png");
    writeBytes(dir / "tips/tips.png", "<html><body>502 Bad Gateway</body></html>");
    // The bytes of bri2 are an image in their own right, so it is the size in the manifest, 450 x
    // 3562 against 450 x 3338, that gives the swap away.
    writeBytes(dir / "questionbank/age/bri1.png", readBytes(dir / "questionbank/age/bri2.png"));
    writeBytes(dir / "questionbank/age/bri3.png",
               broken_files::withBadChecksum(readBytes(dir / "questionbank/age/bri3.png")));
    writeBytes(dir / "bg/button.jpg", broken_files::cmykJpegBytes());
    // Within the side limit, over what one decoded image may take.
    writeBytes(dir / "questionbank/age/india1.png", broken_files::pngHeaderBytes(16000, 4000));
    writeBytes(dir / "lock@2x.png", readBytes(dir / "lock.png"));
    // A PNG signature and IHDR chunk take 33 bytes, so 100 bytes keep the size readable and cut
    // the file off after it.
    writeBytes(dir / "bg/back@2x.png", readBytes(dir / "bg/back.png").substr(0, 100));
    fs::rename(dir / "orvanta.jpg", dir / "orvanta@2x.jpg");
    writeBytes(dir / "old/cover@2x.png", bri1);
    broken_files::writeScrambledFont(dir / "TEMPSITC.TTF");
  }
  ~SpoiltPack() { fs::remove_all(dir); }
  fs::path dir = fs::temp_directory_path() / ("orvanta-spoilt-" + std::to_string(::getpid()));
};

TEST(AssetCheck, ReadsEveryFileAndSaysWhatIsWrongWithEachOnce) {
  SpoiltPack pack;
  const std::vector<std::string> headers = {
      "orvanta.jpg: no such file; only orvanta@2x.jpg is there",
      "bg/button.jpg: CMYK JPEG; save it as RGB",
      "bg/back@2x.png: truncated; the plain file is shown instead",
      "lock@2x.png: 100 x 100, not twice the plain file's 100 x 100; the plain file is shown "
      "instead",
      "tips/tips.png: not a PNG or JPEG",
      "questionbank/age/india1.png: too large (16000 x 4000)",
      "questionbank/age/bri1.png: 450 x 3338 where the pack's manifest says 450 x 3562",
      "old/cover@2x.png: no plain file cover.png beside it, so it is never shown",
      "TEMPSITC.TTF: draws no text; captions fall back to another face",
  };
  const auto problems = app::assetProblems(pack.dir);
  // Comparing whole vectors pins the order of the lines as well as their text, and fails on an
  // extra or repeated line.
  EXPECT_EQ(problems, headers);
  // Decoding finds what no header shows.
  const auto decoded = app::assetProblems(pack.dir, true);
  EXPECT_EQ(decoded.size(), headers.size() + 1);
  EXPECT_NE(std::find(decoded.begin(), decoded.end(),
                      "questionbank/age/bri3.png: libpng: IDAT: CRC error"),
            decoded.end());
}

// A FIFO named as the font would hold the check until someone wrote into it.
TEST(AssetCheck, AFontThatIsNoRegularFileIsReportedWithoutWaitingOnIt) {
  const fs::path dir =
      fs::temp_directory_path() / ("orvanta-fifofont-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  ASSERT_EQ(::mkfifo((dir / "TEMPSITC.TTF").c_str(), 0600), 0);
  // Nothing writes to the FIFO, so an ordinary blocking open for reading would hang here rather
  // than fail.
  const auto problems = app::assetProblems(dir);
  fs::remove_all(dir);
  EXPECT_NE(std::find(problems.begin(), problems.end(),
                      "TEMPSITC.TTF: not a regular file; captions fall back to another face"),
            problems.end());
}

// The manifest is read as the settings are: a FIFO would hold the check until someone wrote
// into it, and a huge file would be read whole. Either is one line, and the check goes on.
TEST(AssetCheck, AManifestThatIsNoRegularFileOrTooLargeIsOneLineAndTheCheckGoesOn) {
  const fs::path dir =
      fs::temp_directory_path() / ("orvanta-badmanifest-" + std::to_string(::getpid()));
  const struct {
    const char* what;
    void (*make)(const fs::path& manifest);
    std::string line;
  } cases[] = {
      {"a FIFO", [](const fs::path& m) { ASSERT_EQ(::mkfifo(m.c_str(), 0600), 0); },
       ".manifest.json: not a regular file"},
      {"over 1 MB",
       [](const fs::path& m) {
         // The padding alone is 1 << 20 = 1048576 bytes; the 24 characters of JSON around it take
         // the file over the limit while leaving it well formed.
         writeBytes(m, "{\"files\": {}, \"pad\": \"" + std::string(1 << 20, ' ') + "\"}");
       },
       ".manifest.json: larger than 1048576 bytes"},
  };
  for (const auto& c : cases) {
    // mkfifo fails when the path exists, so each case needs an empty directory.
    fs::remove_all(dir);
    fs::create_directories(dir);
    c.make(dir / ".manifest.json");
    const auto problems = app::assetProblems(dir);
    // Counts by prefix, so a second line about the manifest in other words fails too.
    EXPECT_EQ(std::count_if(problems.begin(), problems.end(),
                            [](const std::string& p) { return p.starts_with(".manifest.json"); }),
              1)
        << c.what;
    EXPECT_NE(std::find(problems.begin(), problems.end(), c.line), problems.end()) << c.what;
    // The directory has no orvanta.jpg, so this line shows that the check went past the manifest.
    EXPECT_NE(std::find(problems.begin(), problems.end(), "orvanta.jpg: no such file"),
              problems.end())
        << c.what;
  }
  fs::remove_all(dir);
}

}  // namespace
