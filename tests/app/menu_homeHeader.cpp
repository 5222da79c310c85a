#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "app/menu/HomeMenu.h"
#include "menu_TestScenes.h"

namespace fs = std::filesystem;
using testing_support::AppHarness;

namespace {

using test_scenes::orderOf;

const fs::path demoPack = fs::path(ORVANTA_BUILD_DIR) / "assets";

// The home menu's images with a header of another height than the demo pack's 300, as real
// content may have.
struct TallHeaderAssets {
  explicit TallHeaderAssets(int headHeight) {
    dir = fs::temp_directory_path() / ("orvanta-tall-header-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "bg");
    for (const char* p : {"bg/button.jpg", "bg/buttonP.jpg"}) fs::copy_file(demoPack / p, dir / p);
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, 400, headHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 40, 255));
    IMG_SavePNG(s, (dir / "bg/head.png").string().c_str());
    SDL_FreeSurface(s);
  }
  ~TallHeaderAssets() { fs::remove_all(dir); }
  fs::path dir;
};

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(HomeHeader, KeepsClearOfTheEntriesAtRestAndDrawsAsBeforeWhereItCoveredNothing) {
  EXPECT_EQ(app::catalogueJson()["scenes"]["menu"]["headerImage"]["clearOfEntries"], true);

  struct Case {
    int width, height;
    int headHeight;  // 0: the demo pack's image
    // The header's centre in the list's content; none: the fraction of the height, as always.
    std::optional<double> centreY;
    double fit = 1;  // how far it is scaled down to fit the room above the first entry
  };
  const Case cases[] = {
      {768, 1024, 0, std::nullopt},
      {1080, 1920, 0, std::nullopt},
      // Centred between the area's top and "Question Bank", at T + 550.
      {1080, 2340, 0, 230.0 / 2},
      {1080, 2400, 0, 626.0 / 3 / 2},
      {1440, 3200, 0, 626.0 / 3 / 2},
      // The room above the first entry (102) is lower than the image (150): the image is
      // scaled down into it.
      {1080, 2700, 0, 102.0 / 2, 102.0 / 150},
      // An image 800 high (400 on the screen) reaches the first entry even on 9 by 16.
      {1080, 1920, 800, 1138.0 / 3 / 2, 1138.0 / 3 / 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " head " +
                 std::to_string(c.headHeight));
    std::optional<TallHeaderAssets> assets;
    auto options = test_scenes::noStart(c.width, c.height, R"({"points": 500})");
    if (c.headHeight) options.assets = assets.emplace(c.headHeight).dir;
    AppHarness h(options);
    // The same table without the rule, drawn from the same screen and images.
    app::MenuScene asBefore = app::homeMenu();
    asBefore.sceneName = "test/homeAsBefore";
    asBefore.headerImage->clearOfEntries = false;
    test_scenes::add(h, app::menuSceneDef(asBefore));

    h.goTo(asBefore.sceneName);
    h.driver().screenshot(h.dataDir() / "before.png");
    h.goTo("menu");
    h.driver().screenshot(h.dataDir() / "after.png");
    const bool samePixels =
        bytesOf(h.dataDir() / "before.png") == bytesOf(h.dataDir() / "after.png");

    auto& menu = test_scenes::built<app::MenuScreen>(h, "menu");
    const auto& header = menu.headerImage();
    const platform::ScreenMetrics& s = h.runtime().screen();
    if (!c.centreY) {
      EXPECT_EQ(header->position(), (platform::Vec2{s.left + 380, 0.15 * s.height}));
      EXPECT_TRUE(samePixels);
    } else {
      EXPECT_EQ(header->x(), s.left + 380);
      EXPECT_NEAR(header->y(), *c.centreY, 1e-9);
      EXPECT_FALSE(samePixels);
    }
    EXPECT_NEAR(header->scale().x, 1.4 * c.fit, 1e-9);
    EXPECT_NEAR(header->scale().y, 0.5 * c.fit, 1e-9);
    // Whole, within the area's top and above the first entry.
    const platform::Rect drawn = header->stageBounds();
    EXPECT_GE(drawn.y, menu.frame().scrollView->stageBounds().y - 1e-9);
    EXPECT_LE(drawn.y + drawn.height, menu.entry("button1")->button->stageBounds().y + 1e-9);
    // Still among the entries: over the fifth caption, under the sixth entry.
    EXPECT_EQ(header->parent(), &menu.frame().scrollView->content());
    EXPECT_EQ(orderOf(header), orderOf(menu.entry("button5")->captions.at(0)) + 1);
    EXPECT_EQ(orderOf(menu.entry("button6")->button), orderOf(header) + 1);

    // The driver taps a caption only where nothing is drawn over its centre.
    ASSERT_NO_THROW(h.driver().tapText("Question Bank"));
    h.driver().wait(600);
    EXPECT_EQ(h.scene(), "questionbank/questionBank");
  }
}

}  // namespace
