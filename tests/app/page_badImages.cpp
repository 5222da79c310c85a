/*
 * Opens the same page in two harnesses, one with the usual assets and one with a spoilt copy, and
 * compares the images pair by pair. Good images must keep the y they have in the reference, while
 * bad ones must be marked missing and leave their placeholder's label in view without scrolling.
 * The spoilt copy lives in a temporary directory that exists as long as its PageAssets object.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "menu_TestScenes.h"

namespace fs = std::filesystem;
using testing_support::AppHarness;

namespace {

const fs::path demoPack = fs::path(ORVANTA_BUILD_DIR) / "assets";

// An asset directory holding the demo pack's files for one page, spoilt as a case asks.
struct PageAssets {
  // The process id keeps test programs running side by side apart, and the counter does so for the
  // cases within one. Clearing the directory first drops leftovers of an earlier process that had
  // the same id. Only the listed files are copied, so leaving one out is how a case makes it
  // missing.
  explicit PageAssets(const std::vector<std::string>& paths) {
    static int n = 0;
    dir = fs::temp_directory_path() /
          ("orvanta-bad-images-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    fs::remove_all(dir);
    for (const std::string& p : paths) {
      fs::create_directories((dir / p).parent_path());
      fs::copy_file(demoPack / p, dir / p);
    }
  }
  ~PageAssets() { fs::remove_all(dir); }
  void write(const std::string& path, const std::string& bytes) const {
    std::ofstream(dir / path, std::ios::binary | std::ios::trunc) << bytes;
  }
  // The first 200 bytes still hold a PNG's header with its width and height, so the size stays
  // known although the picture cannot be decoded.
  void truncate(const std::string& path) const { fs::resize_file(dir / path, 200); }
  fs::path dir;
};

// File numbers start at 1 but image indices at 0: with a count of 4, "bri3.png" is image 2.
std::vector<std::string> pageFiles(const std::string& page, int count) {
  std::vector<std::string> paths = {"bg/back.png", "bg/backP.png"};
  for (int i = 1; i <= count; ++i) paths.push_back(page + std::to_string(i) + ".png");
  return paths;
}

// At 768 x 1024 the scroll area of a page covers y 140 to 884.
constexpr double areaTop = 140;
constexpr double areaBottom = 884;

TEST(PageBadImages, EveryBadImageStandsWhereThePageShowsItAtRestAndGoodOnesKeepTheirPlace) {
  struct Case {
    const char* name;
    std::string scene;
    std::vector<std::string> files;
    std::function<void(const PageAssets&)> spoil;
    std::vector<std::size_t> bad;  // which images get a placeholder
    bool sizeKnown;
  };
  const std::vector<Case> cases = {
      {"the tips page's image is an HTML page",
       "tips/tips",
       {"bg/back.png", "tips/tips.png"},
       [](const PageAssets& a) { a.write("tips/tips.png", "<html>Not Found</html>"); },
       {0},
       false},
      {"the tips page's image is cut short",
       "tips/tips",
       {"bg/back.png", "tips/tips.png"},
       [](const PageAssets& a) { a.truncate("tips/tips.png"); },
       {0},
       true},
      {"the third of four images is empty",
       "questionbank/age/bri",
       pageFiles("questionbank/age/bri", 4),
       [](const PageAssets& a) { a.write("questionbank/age/bri3.png", ""); },
       {2},
       false},
      {"all six images are missing",
       "questionbank/print/modern",
       {"bg/back.png"},
       [](const PageAssets&) {},
       {0, 1, 2, 3, 4, 5},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the harnesses, so it is destroyed after them and the directory outlasts the
    // app that reads from it.
    PageAssets assets(c.files);
    c.spoil(assets);
    auto options = test_scenes::noStart();
    options.assets = assets.dir;
    AppHarness good(test_scenes::noStart());
    AppHarness h(options);
    good.goTo(c.scene);
    h.goTo(c.scene);
    const auto& images = test_scenes::built<app::PageScreen>(h, c.scene).images();
    const auto& reference = test_scenes::built<app::PageScreen>(good, c.scene).images();
    for (std::size_t i = 0; i < images.size(); ++i) {
      SCOPED_TRACE(images[i]->path());
      const platform::Rect r = images[i]->stageBounds();
      const platform::Rect meant = reference[i]->stageBounds();
      if (std::find(c.bad.begin(), c.bad.end(), i) == c.bad.end()) {
        EXPECT_FALSE(images[i]->missing());
        EXPECT_EQ(r.y, meant.y);
        continue;
      }
      ASSERT_TRUE(images[i]->missing());
      EXPECT_EQ(images[i]->sizeKnown(), c.sizeKnown);
      if (c.sizeKnown) {
        EXPECT_EQ(r.y, meant.y) << "a placeholder of the file's size keeps its place";
      }
      // Its label (path and reason, some 40 units at its visible top) shows in the area.
      const double labelTop = std::max(r.y, areaTop);
      // A placeholder starting at y -500 has its label top at 140 and must reach down to 180; one
      // starting at 300 must reach 340. A label top below 844 would not fit in the area.
      EXPECT_LE(labelTop + 40, areaBottom);
      EXPECT_GE(r.y + r.height, labelTop + 40);
      EXPECT_LT(r.x, 700);
      EXPECT_GT(r.x + r.width, 60);
    }
  }
}

}  // namespace
