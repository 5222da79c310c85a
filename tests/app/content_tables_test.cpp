#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/Content.h"

using app::MenuScene;
using app::PageScene;

namespace {

PageScene pageNamed(const std::string& name) {
  for (const PageScene& p : app::pageTables()) {
    if (p.sceneName == name) return p;
  }
  ADD_FAILURE() << "no page " << name;
  return {};
}

bool isChapterMenu(const MenuScene& m) {
  return m.chapterInterstitial;
}

std::string folderOf(const std::string& sceneName) {
  return sceneName.substr(0, sceneName.rfind('/') + 1);
}

}  // namespace

TEST(ContentTables, BriShowsFourImagesDownTheCentreLineByTheNamingRule) {
  const PageScene bri = pageNamed("questionbank/age/bri");
  ASSERT_EQ(bri.images.size(), 4u);
  const double ys[] = {2950, 9850, 15780, 20150};
  for (std::size_t i = 0; i < 4; ++i) {
    const app::PageImage& image = bri.images[i];
    EXPECT_EQ(image.path, "questionbank/age/bri" + std::to_string(i + 1) + ".png");
    EXPECT_EQ(384 + image.xOffset, 374);
    EXPECT_EQ(512 + image.yOffset, 512 + ys[i]);
    EXPECT_EQ(image.xScale, 1.7);
    EXPECT_EQ(image.yScale, 2);
  }
  EXPECT_EQ(bri.backTarget, "questionbank/age/age");
  EXPECT_EQ(bri.scrollArea.topPadding, 100);
  EXPECT_EQ(bri.scrollArea.bottomPadding, -1700);
  EXPECT_EQ(bri.scrollArea.friction, 1.0);
  EXPECT_TRUE(bri.scrollArea.bounce);
}

TEST(ContentTables, ModernListsItsSixthImageLastThoughItLiesSecondFromTheTop) {
  const PageScene modern = pageNamed("questionbank/print/modern");
  ASSERT_EQ(modern.images.size(), 6u);
  EXPECT_EQ(modern.images.back().path, "questionbank/print/modern6.png");
  EXPECT_EQ(modern.images.back().yOffset, 7830);
  EXPECT_LT(modern.images[0].yOffset, 7830);
  EXPECT_GT(modern.images[1].yOffset, 7830);
}

TEST(ContentTables, TipsPageNamesItsImageOutsideTheRuleAndDoesNotBounce) {
  const PageScene tips = pageNamed("tips/tips");
  ASSERT_EQ(tips.images.size(), 1u);
  EXPECT_EQ(tips.images[0].path, "tips/tips.png");
  EXPECT_EQ(tips.images[0].xScale, 1.71);
  EXPECT_EQ(tips.images[0].yScale, 1.6);
  EXPECT_FALSE(tips.scrollArea.bounce);
}

// A dropped or doubled row shows up in these totals before anyone walks the screens.
TEST(ContentTables, EachFolderHasItsNumberOfPagesAndImages) {
  struct Count {
    int pages = 0;
    int images = 0;
  };
  std::map<std::string, Count> byFolder;
  for (const PageScene& p : app::pageTables()) {
    Count& c = byFolder[folderOf(p.sceneName)];
    ++c.pages;
    c.images += static_cast<int>(p.images.size());
  }
  const std::map<std::string, std::pair<int, int>> expected = {
      {"questionbank/age/", {3, 9}},         {"questionbank/print/", {3, 11}},
      {"questionbank/work/", {3, 9}},        {"questionbank/novels/", {21, 22}},
      {"questionbank/theMaking/", {22, 66}}, {"tips/", {1, 1}},
  };
  for (const auto& [folder, want] : expected) {
    EXPECT_EQ(byFolder[folder].pages, want.first) << folder;
    EXPECT_EQ(byFolder[folder].images, want.second) << folder;
  }
  int ncertPages = 0;
  for (const auto& [folder, c] : byFolder) {
    if (folder.rfind("ncertSol/", 0) == 0) ncertPages += c.pages;
  }
  EXPECT_EQ(ncertPages, 15);
}

TEST(ContentTables, EverySceneNameIsUsedOnce) {
  std::set<std::string> names;
  for (const MenuScene& m : app::menuTables())
    EXPECT_TRUE(names.insert(m.sceneName).second) << m.sceneName;
  for (const PageScene& p : app::pageTables())
    EXPECT_TRUE(names.insert(p.sceneName).second) << p.sceneName;
}

// Names, heights and the 150 pitch are where a mistyped row hides: entry n of a list is named
// buttonN and begins where the one above it ends.
TEST(ContentTables, MenuEntriesAreNumberedWithoutAGapAndFollowAtThePitch) {
  for (const MenuScene& m : app::menuTables()) {
    SCOPED_TRACE(m.sceneName);
    const bool chapter = isChapterMenu(m);
    const std::size_t first = chapter ? 1 : 0;
    ASSERT_GT(m.entries.size(), first);
    for (std::size_t i = first; i < m.entries.size(); ++i) {
      const app::MenuEntry& e = m.entries[i];
      EXPECT_EQ(e.name, "button" + std::to_string(i - first + 1));
      EXPECT_EQ(e.height, 150) << e.name;
      if (i > first) {
        EXPECT_EQ(e.top, m.entries[i - 1].top + 150) << e.name;
      }
    }
    if (chapter) {
      const double firstTop = m.entries[1].top;
      EXPECT_TRUE(firstTop == 250 || firstTop == 260) << firstTop;
    }
  }
}

TEST(ContentTables, EveryChapterMenuOpensWithTheSameOneMarkEntry) {
  int chapters = 0;
  for (const MenuScene& m : app::menuTables()) {
    if (!isChapterMenu(m)) continue;
    SCOPED_TRACE(m.sceneName);
    ++chapters;
    const app::MenuEntry& e = m.entries.front();
    EXPECT_EQ(e.name, "oneMark");
    ASSERT_EQ(e.captionLines.size(), 1u);
    EXPECT_EQ(e.captionLines[0].text, "Click here for one mark questions");
    EXPECT_EQ(e.captionSize, 35);
    EXPECT_EQ(e.left.value, 60);
    EXPECT_EQ(e.top, 80);
    EXPECT_EQ(e.width, 650);
    EXPECT_EQ(e.height, 80);
    EXPECT_EQ(e.targetScene, folderOf(m.sceneName) + "oneMark");
    // The one chapter menu that draws it as the button's own label places it by the button.
    if (!e.captionIsButtonLabel) {
      EXPECT_EQ(e.captionLines[0].xOffset, -10);
    }
    EXPECT_EQ(m.backTarget, "questionbank/history");
  }
  EXPECT_EQ(chapters, 5);
}

TEST(ContentTablesDeathTest, ARowWhoseCountsDisagreeStopsNamingItsScene) {
  using app::numbered;
  EXPECT_DEATH(app::page("x/short", "x/x", "", numbered(2), 0, {100}, {1.7, 2}, 100, -100),
               "x/short");
  EXPECT_DEATH(
      app::page("x/offsets", "x/x", "", numbered(2), {-20}, {100, 200}, {1.7, 2}, 100, -100),
      "x/offsets");
  MenuScene menu;
  menu.sceneName = "x/menu";
  EXPECT_DEATH(app::setCaptionOffset(menu, "button9", -20), "x/menu");
}
