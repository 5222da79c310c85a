#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/SceneCatalogue.h"
#include "app/shared/UserProfile.h"
#include "menu_TestScenes.h"

using testing_support::AppHarness;

namespace {

struct Shape {
  int width, height;
  friend void PrintTo(const Shape& s, std::ostream* os) { *os << s.width << "x" << s.height; }
};

// The canvas's shape, 9 by 16, the 19.5 and 20 by 9 of most phones sold now, and a tall tablet.
const Shape shapes[] = {{768, 1024}, {1080, 1920}, {1080, 2340}, {1080, 2400}, {768, 2048}};

std::vector<std::string> catalogueMenus() {
  const auto catalogue = app::catalogueJson();
  std::vector<std::string> names;
  for (const auto& [name, scene] : catalogue.at("scenes").items()) {
    if (scene.at("kind") == "menu") names.push_back(name);
  }
  return names;
}

// Every lock already bought, so that each entry opens its target.
std::string unlockedProfile() {
  nlohmann::json user = {{"points", 500}, {std::string(app::UserProfile::welcomeFlag), true}};
  for (const auto flag : app::UserProfile::unlockFlags) user[std::string(flag)] = true;
  return user.dump();
}

bool within(const platform::Rect& inner, const platform::Rect& outer) {
  constexpr double eps = 1e-9;
  return inner.y >= outer.y - eps && inner.bottom() <= outer.bottom() + eps;
}

class MenuReach : public testing::TestWithParam<Shape> {};

TEST_P(MenuReach, EveryEntryOfEveryMenuScrollsFullyIntoViewAndOpensItsTarget) {
  const Shape shape = GetParam();
  AppHarness h(test_scenes::noStart(shape.width, shape.height, unlockedProfile()));
  const platform::ScreenMetrics& screen = h.runtime().screen();
  const std::vector<std::string> menus = catalogueMenus();
  ASSERT_FALSE(menus.empty());
  for (const std::string& menuName : menus) {
    h.goTo(menuName);
    auto& menu = test_scenes::built<app::MenuScreen>(h, menuName);
    const auto& list = menu.frame().scrollView;
    // Entries standing on the screen must fit between its edges.
    const platform::Rect view =
        list ? list->stageBounds()
             : platform::Rect{screen.left, screen.top, screen.width, screen.height};
    for (const auto& entry : menu.entries()) {
      SCOPED_TRACE(menuName + " / " + entry.data->name);
      if (list) {
        // Aim to centre the entry; the range decides how close that gets.
        const double entryTop = entry.button->y();
        list->scrollToOffset((list->size().height - entry.data->height) / 2 - entryTop);
      }
      ASSERT_TRUE(within(entry.button->stageBounds(), view))
          << "entry at " << entry.button->stageBounds().y << ".."
          << entry.button->stageBounds().bottom() << ", view " << view.y << ".." << view.bottom();

      h.driver().tap(test_scenes::middleOf(entry).x, test_scenes::middleOf(entry).y);
      h.driver().wait(600);
      const auto& target = entry.data->targetScene;
      if (target && h.runtime().scenes().registered(*target)) {
        EXPECT_EQ(h.scene(), *target);
        h.goTo(menuName, platform::Effect::slideFromLeft);
      } else {
        EXPECT_EQ(h.scene(), menuName);  // a heading, or a section still to come
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MenuReach, testing::ValuesIn(shapes),
                         [](const testing::TestParamInfo<Shape>& p) {
                           return std::to_string(p.param.width) + "x" +
                                  std::to_string(p.param.height);
                         });

// Where nothing was out of reach, the lists rest exactly where they always did: the content's
// origin topPadding below the area's top, the first entry at T + top within the content.
TEST(MenuReach, ListsThatFitRestWhereTheirTopPaddingPutsThem) {
  struct Case {
    const char* menu;
    double topPadding;
  };
  for (const Shape shape : {Shape{768, 1024}, Shape{1080, 1920}}) {
    for (const Case c : {Case{"questionbank/questionBank", 0}, Case{"questionbank/age/age", 100}}) {
      SCOPED_TRACE(std::string(c.menu) + " at " + std::to_string(shape.height));
      AppHarness h(test_scenes::noStart(shape.width, shape.height));
      h.goTo(c.menu);
      auto& menu = test_scenes::built<app::MenuScreen>(h, c.menu);
      const auto& list = *menu.frame().scrollView;
      EXPECT_EQ(list.maxOffset(), c.topPadding);
      EXPECT_EQ(list.contentOffset(), c.topPadding);
      const auto& first = menu.entries().front();
      const double T = h.runtime().screen().top;
      EXPECT_DOUBLE_EQ(first.button->stageBounds().y, T + 140 + c.topPadding + T + first.data->top);
    }
  }
}

}  // namespace
