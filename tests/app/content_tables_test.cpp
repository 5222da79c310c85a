/*
 * Checks the app's menus and pages as plain tables, without starting the app. One group of tests
 * reads the real tables through app::menuTables() and app::pageTables() and holds single pages,
 * folder totals, scene names and menu geometry to fixed values or to a common rule. The other
 * group hands small made-up rows under "x/" to the functions that build such tables, and checks
 * the scenes and entries that come back, or that a faulty row ends the process with a message
 * naming its scene. The tests change no shared state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/Content.h"
#include "app/shared/MenuRule.h"
#include "app/shared/PageFolder.h"

using app::MenuScene;
using app::PageScene;

namespace {

// An unknown name marks the test as failed but doesn't stop it: the caller gets an empty page.
// Callers therefore assert the number of images before they index into them.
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

// The slash is kept, so "questionbank/age/bri" gives "questionbank/age/". For a name without a
// slash, rfind gives npos, adding 1 wraps it to 0, and the result is the empty string.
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
    // Offsets are stored relative to a base point, here 384 across and 512 down, so an xOffset of
    // -10 puts the image at 374.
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
  // The first image lies above 7830 and the second below it, so the list order is not the order
  // down the page. Sorting the rows by yOffset would break this test.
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
    // The first page of a folder creates its entry with both counts at 0, so folders need no
    // registering beforehand.
    Count& c = byFolder[folderOf(p.sceneName)];
    ++c.pages;
    c.images += static_cast<int>(p.images.size());
  }
  const std::map<std::string, std::pair<int, int>> expected = {
      {"questionbank/age/", {3, 9}},           {"questionbank/print/", {3, 11}},
      {"questionbank/work/", {3, 9}},          {"questionbank/novels/", {21, 22}},
      {"questionbank/theMaking/", {22, 66}},   {"tips/", {1, 1}},
      {"questionbank/map/", {1, 1}},           {"questionbank/agriculture/", {10, 10}},
      {"questionbank/resources/", {13, 42}},   {"questionbank/forests/", {6, 8}},
      {"questionbank/water/", {5, 5}},         {"questionbank/democracy/", {8, 31}},
      {"questionbank/powerSharing/", {6, 32}}, {"questionbank/federalism/", {5, 42}},
      {"questionbank/gender/", {8, 40}},       {"questionbank/development/", {9, 11}},
      {"questionbank/sectors/", {10, 13}},     {"samplePaper/", {6, 19}},
  };
  for (const auto& [folder, want] : expected) {
    // A folder that has vanished from the tables is created here with zero counts, so it shows up
    // as a failed comparison under its own name. A folder missing from the expected list is not
    // reported.
    EXPECT_EQ(byFolder[folder].pages, want.first) << folder;
    EXPECT_EQ(byFolder[folder].images, want.second) << folder;
  }
  int ncertPages = 0;
  for (const auto& [folder, c] : byFolder) {
    // With a start position of 0, rfind can match only at the very beginning, which makes this a
    // prefix test. The pages of the folders under ncertSol/ are added together, not checked folder
    // by folder.
    if (folder.rfind("ncertSol/", 0) == 0) ncertPages += c.pages;
  }
  EXPECT_EQ(ncertPages, 15);
}

TEST(ContentTables, EverySceneNameIsUsedOnce) {
  // Menus and pages go into the same set, so a page that takes a menu's name fails just as two
  // pages with one name do. The second member of insert's result is false for a name already
  // present.
  std::set<std::string> names;
  for (const MenuScene& m : app::menuTables())
    EXPECT_TRUE(names.insert(m.sceneName).second) << m.sceneName;
  for (const PageScene& p : app::pageTables())
    EXPECT_TRUE(names.insert(p.sceneName).second) << p.sceneName;
}

// The menus whose tops leave the menu's own step, with the gap each leaves above it.
const std::map<std::pair<std::string, std::string>, double> statedGaps = {
    // "Maps" stands apart from the chapters above it.
    {{"questionbank/geography", "button5"}, 250},
};

// Names, heights and the pitch are where a mistyped row hides: entry n of a list is named
// buttonN and follows the one above it at the menu's own step (the gap between its first two
// list entries), unless a gap of its own is stated above.
TEST(ContentTables, MenuEntriesAreNumberedWithoutAGapAndFollowAtTheirMenusStep) {
  for (const MenuScene& m : app::menuTables()) {
    SCOPED_TRACE(m.sceneName);
    const bool chapter = isChapterMenu(m);
    // A chapter menu starts with an entry that is not part of the numbered list, so its list
    // begins at index 1. In other menus it begins at index 0.
    const std::size_t first = chapter ? 1 : 0;
    // At least one list entry must exist, since the step and the chapter check further down index
    // into the list.
    ASSERT_GT(m.entries.size(), first);
    // A list with a single entry has no second top to measure from, and 0 marks that case.
    const double step =
        m.entries.size() > first + 1 ? m.entries[first + 1].top - m.entries[first].top : 0;
    for (std::size_t i = first; i < m.entries.size(); ++i) {
      const app::MenuEntry& e = m.entries[i];
      // In a chapter menu index 1 gives 1 - 1 + 1, so "button1"; in any other menu index 0 gives 0
      // - 0 + 1, the same name.
      EXPECT_EQ(e.name, "button" + std::to_string(i - first + 1));
      // With no step to compare against, the height is compared with itself and passes. Otherwise
      // entries must be exactly as high as the step, so that they touch without overlapping.
      EXPECT_EQ(e.height, step == 0 ? e.height : step) << e.name;
      if (i > first) {
        // A stated gap replaces the step for the distance to the entry above only; the height of
        // that entry must still equal the step. In the geography menu, button5 must start 250
        // below the top of button4.
        const auto stated = statedGaps.find({m.sceneName, e.name});
        const double gap = stated != statedGaps.end() ? stated->second : step;
        EXPECT_EQ(e.top, m.entries[i - 1].top + gap) << e.name;
      }
    }
    if (chapter) {
      const double firstTop = m.entries[1].top;
      EXPECT_TRUE(firstTop == 250 || firstTop == 260) << firstTop;
    }
  }
}

// Every chapter menu of the question bank begins with the same one-mark entry and goes back to
// the one subject menu that opens it.
TEST(ContentTables, EveryChapterMenuOpensWithTheSameOneMarkEntry) {
  // Maps each target scene to the menus with an entry leading there, one item per entry. It is
  // filled from all menus before any is judged, because the menu that opens a chapter may stand
  // after it in the table.
  std::map<std::string, std::vector<std::string>> openers;
  for (const MenuScene& m : app::menuTables()) {
    for (const app::MenuEntry& e : m.entries) {
      if (e.targetScene) openers[*e.targetScene].push_back(m.sceneName);
    }
  }
  for (const MenuScene& m : app::menuTables()) {
    if (!isChapterMenu(m)) continue;
    SCOPED_TRACE(m.sceneName);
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
    // The whole list is compared, so a chapter menu fails if nothing opens it, if two menus do, or
    // if one menu does so twice. Without a back target the expected opener is the empty string.
    EXPECT_EQ(openers[m.sceneName], std::vector<std::string>{m.backTarget.value_or("")});
  }
}

TEST(ContentTables, ARuleGivesTheGeometryAndARowItsCaptionsTargetAndLock) {
  // The list entries start at 260 and follow every 150: 260, 410, 560. The oneMark row has a
  // geometry of its own and takes up no place in that sequence, so button1 still gets 260. The
  // fourth list entry would come to 710, but its exception sets 960 and leaves left, width, height
  // and caption size to the rule.
  const app::LockedEntry water{"isWaterEnabled", 500, 0.65, app::TapLine::yes};
  const auto entries = app::entriesByRule(
      "x/menu", {.left = 30, .width = 710},
      {
          {"oneMark", {"One mark"}, -10, "x/oneMark"},
          {"button1", {"First"}, -4, "x/first"},
          {"button2", {"Upper ", " lower"}, {-4, 24}, "x/second", water},
          {"button3", {"Heading"}, -4, std::nullopt},
          {"button4", {"Apart"}, -4, "x/apart"},
      },
      {{{"oneMark"}, {.left = 60, .top = 80, .width = 650, .height = 80, .captionSize = 35}},
       {{"button4"}, {.top = 960}}});
  ASSERT_EQ(entries.size(), 5u);
  struct Want {
    double left, top, width, height, size;
  };
  const Want want[] = {{60, 80, 650, 80, 35},
                       {30, 260, 710, 150, 45},
                       {30, 410, 710, 150, 45},
                       {30, 560, 710, 150, 45},
                       {30, 960, 710, 150, 45}};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(entries[i].name);
    EXPECT_EQ(entries[i].left.value, want[i].left);
    EXPECT_FALSE(entries[i].left.fromScreenEdge);
    EXPECT_EQ(entries[i].top, want[i].top);
    EXPECT_EQ(entries[i].width, want[i].width);
    EXPECT_EQ(entries[i].height, want[i].height);
    EXPECT_EQ(entries[i].captionSize, want[i].size);
  }
  // Caption lines pair up with their offsets by position, and the blanks at the ends of the texts
  // are kept.
  ASSERT_EQ(entries[2].captionLines.size(), 2u);
  EXPECT_EQ(entries[2].captionLines[0].text, "Upper ");
  EXPECT_EQ(entries[2].captionLines[0].xOffset, -4);
  EXPECT_EQ(entries[2].captionLines[1].text, " lower");
  EXPECT_EQ(entries[2].captionLines[1].xOffset, 24);
  ASSERT_TRUE(entries[2].locked);
  EXPECT_EQ(entries[2].locked->cost, 500);
  // A row may have no target at all, and it still takes its place in the sequence.
  EXPECT_FALSE(entries[3].targetScene);
}

// The second file is called a2.png in a page named non1, which shows that paths come from the file
// names given and not from the scene's name.
TEST(ContentTables, AFolderTableJoinsItsFolderToEachFileAsWritten) {
  const app::PageFolder pages{"x/", "x/menu", {}};
  const PageScene p = pages.page("x/non1", "Non-Food Crops",
                                 {{"non1.png", -15, 800}, {"a2.png", -10, 9950}}, 0, -600, 1);
  ASSERT_EQ(p.images.size(), 2u);
  EXPECT_EQ(p.images[0].path, "x/non1.png");
  EXPECT_EQ(p.images[1].path, "x/a2.png");
  EXPECT_EQ(p.images[1].xOffset, -10);
  EXPECT_EQ(p.images[1].yOffset, 9950);
  EXPECT_EQ(p.images[1].xScale, 1.7);
  EXPECT_EQ(p.backTarget, "x/menu");
  EXPECT_EQ(p.scrollArea.topPadding, 0);
  EXPECT_EQ(p.scrollArea.bottomPadding, -600);

  // A row that names settings of its own; the others keep the table's.
  const PageScene map =
      pages.page("x/map", "Maps", {{"map.png", -10, 1350}}, 200, -1050, 1,
                 app::PageDiffers{.xScale = 1.8, .bounce = false, .chapterInterstitial = true});
  EXPECT_EQ(map.images[0].xScale, 1.8);
  // Only xScale was named in the differing settings, so yScale keeps its usual 2.
  EXPECT_EQ(map.images[0].yScale, 2);
  EXPECT_FALSE(map.scrollArea.bounce);
  EXPECT_TRUE(map.chapterInterstitial);
  const app::PageFolder barred{"x/", "x/menu", {.fixedBottomBar = true}};
  const PageScene bar =
      barred.page("x/bar", "", {{"bar1.png", 0, 0}}, 100, -100, app::defaultFriction);
  EXPECT_TRUE(bar.fixedBottomBar);
  EXPECT_FALSE(bar.scrollArea.friction);
}

// Each statement runs in a child process that must die, and its error output must match the given
// text. The deaths therefore don't end the test program.
TEST(ContentTablesDeathTest, ARowWhoseCountsDisagreeStopsNamingItsScene) {
  using app::numbered;
  // Two images are asked for, but only one y offset is given. The single x offset of 0 is no
  // fault, as it is not a list.
  EXPECT_DEATH(app::page("x/short", "x/x", "", numbered(2), 0, {100}, {1.7, 2}, 100, -100),
               "x/short");
  EXPECT_DEATH(
      app::page("x/offsets", "x/x", "", numbered(2), {-20}, {100, 200}, {1.7, 2}, 100, -100),
      "x/offsets");
  MenuScene menu;
  menu.sceneName = "x/menu";
  // The menu has a name but no entries, so button9 can't be found.
  EXPECT_DEATH(app::setCaptionOffset(menu, "button9", -20), "x/menu");
  // Two caption lines come with a list of one offset.
  EXPECT_DEATH(app::entriesByRule("x/rule", {}, {{"button1", {"A", "B"}, {-4}, "x/a"}}), "x/rule");
  EXPECT_DEATH(
      app::entriesByRule("x/rule", {}, {{"button1", {"A"}, -4, "x/a"}}, {{{"button2"}, {}}}),
      "x/rule: no entry named button2");
  // The folder lacks its closing slash; joined as written, it would give "xp1.png".
  EXPECT_DEATH(app::PageFolder({"x", "x/menu", {}}).page("x/p", "", {{"p1.png", 0, 0}}, 0, 0, 1),
               "x/p");
}
