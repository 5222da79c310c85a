/*
 * Drives the Political Science menus and pages through a test harness that taps, drags and waits
 * as a student would, then checks the scene, the profile in memory, the saved user file, the
 * console lines and the pixels drawn. Helpers scroll an entry into its list's area before tapping
 * it, because a tap goes to a position on the screen and not to an object. Time passes through the
 * driver's waits, so what a check sees depends on the wait before it. A console size taken before
 * an action marks where that action's own lines begin.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "backend/BackendFixture.h"
#include "menu_TestScenes.h"

using testing_support::AppHarness;
using testing_support::AppHarnessOptions;

namespace {

constexpr const char* subjectMenu = "questionbank/politicalScience";
constexpr const char* democracy = "questionbank/democracy/democracy";
constexpr const char* gender = "questionbank/gender/gender";

std::string profile(int points) {
  return R"({"points": )" + std::to_string(points) + R"(, "isWelcomeScreenEnabled": true})";
}

platform::Vec2 centreOf(const platform::DisplayObject& o) {
  const platform::Rect r = o.stageBounds();
  return {r.x + r.width / 2, r.y + r.height / 2};
}

// Slow drags that end at rest, until the object lies wholly inside its list's area.
void bringIntoView(AppHarness& h, const platform::ScrollView& list,
                   const platform::DisplayObject& o) {
  auto& d = h.driver();
  const platform::Rect area = list.stageBounds();
  // The limit of twenty drags makes an object that can never fit the area, such as one taller than
  // it, end in a failure and not in a hang.
  for (int i = 0; i < 20; ++i) {
    const platform::Rect r = o.stageBounds();
    if (r.y >= area.y && r.y + r.height <= area.y + area.height) return;
    // Aims to bring the object's centre to y 512 and caps one drag at 300, so a finger starting at
    // 600 stays between 300 and 900. A centre at 900 gives 388, cut to 300, and the finger moves
    // up to 300; a centre at 400 gives -112, and it moves down to 712.
    const double step = std::clamp(centreOf(o).y - 512, -300.0, 300.0);
    d.press(40, 600);
    for (int k = 1; k <= 10; ++k) d.move(40, 600 - step * k / 10);
    // Holding still before the release leaves the list no speed to coast on. The longer wait after
    // it lets the list settle before the object is measured again.
    d.wait(300);
    d.release(40, 600 - step);
    d.wait(2000);
  }
  FAIL() << "could not scroll the object into view";
}

// The centre is measured after the scrolling, which may have moved the button. The name must
// belong to an entry of this menu, as the lookup is dereferenced at once. The closing wait gives
// an alert or a new scene time to appear before the caller checks for it.
void tapEntry(AppHarness& h, const app::MenuScreen& menu, const std::string& name) {
  const app::MenuScreen::Entry& e = *menu.entry(name);
  bringIntoView(h, *menu.frame().scrollView, *e.button);
  const platform::Vec2 p = centreOf(*e.button);
  h.driver().tap(p.x, p.y);
  h.driver().wait(600);
}

void tapBack(AppHarness& h, const app::ScreenFrame& frame) {
  const platform::Vec2 p = centreOf(*frame.backButton);
  h.driver().tap(p.x, p.y);
  h.driver().wait(600);
}

bool isBarColour(SDL_Color c) {
  return c.r == 217 && c.g == 0 && c.b == 255;
}
bool isWhite(SDL_Color c) {
  return c.r == 255 && c.g == 255 && c.b == 255;
}

}  // namespace

TEST(PoliticalScience, DemocracysTwoLocksEachTestAndTakeTheirOwnCostFromTheSamePoints) {
  struct Step {
    const char* entry;  // "button6" Range of Outcomes (100), "button7" Three Determinants (200)
    bool unlocks;
    int pointsAfter;
  };
  struct Case {
    int points;
    Step first, second;
  };
  // The two locks cost 300 together, more than any balance here, so one step of each case is
  // refused. With 150 points, button6 first leaves 50, too few for button7; button7 first is
  // refused at 150, and button6 then leaves 50. A balance equal to the cost is enough, as 100 for
  // button6 shows.
  const Case cases[] = {
      {100, {"button6", true, 0}, {"button7", false, 0}},
      {100, {"button7", false, 100}, {"button6", true, 0}},
      {150, {"button6", true, 50}, {"button7", false, 50}},
      {150, {"button7", false, 150}, {"button6", true, 50}},
      {200, {"button7", true, 0}, {"button6", false, 0}},
      {200, {"button6", true, 100}, {"button7", false, 100}},
  };
  const std::map<std::string, std::pair<std::string, int>> locks = {
      {"button6", {"isRangeEnabled", 100}}, {"button7", {"isThreeEnabled", 200}}};

  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.points) + " points, " + c.first.entry + " first");
    AppHarness h(test_scenes::noStart(768, 1024, profile(c.points)));
    h.goTo(democracy);
    auto& menu = test_scenes::built<app::MenuScreen>(h, democracy);
    for (const Step& s : {c.first, c.second}) {
      SCOPED_TRACE(s.entry);
      const auto& [flag, cost] = locks.at(s.entry);
      // Making one side a std::string compares the text; two const char pointers would compare
      // addresses.
      const auto& other = *menu.entry(s.entry == std::string("button6") ? "button7" : "button6");
      const bool otherFlag = h.ctx().user.flag(other.lock->lock().flag);
      const auto fileBefore = h.userFile();

      const std::size_t from = h.console().size();
      tapEntry(h, menu, s.entry);
      ASSERT_NE(h.runtime().alerts().current(), nullptr);
      EXPECT_EQ(
          h.runtime().alerts().current()->message,
          "Are you sure you want to unlock this content for " + std::to_string(cost) + " points??");
      // Answer 1 goes ahead with the purchase. The wait after it must stay short, because the note
      // of a refusal is expected at full alpha below and later fades.
      h.driver().answerAlert(1);
      h.driver().wait(10);

      EXPECT_EQ(test_scenes::linesSince(h, from),
                (std::vector<std::string>{"Transaction is being proceeding", "Srry, it is locked",
                                          s.unlocks ? "Enough points, you are unlocking the content"
                                                    : "Not enough points"}));
      EXPECT_EQ(h.scene(), democracy);
      EXPECT_EQ(h.ctx().user.points(), s.pointsAfter);
      EXPECT_EQ(menu.pointsLabel()->text(), "Points:" + std::to_string(s.pointsAfter));
      EXPECT_EQ(h.ctx().user.flag(flag), s.unlocks);
      EXPECT_EQ(menu.entry(s.entry)->lock->icon()->alpha(), s.unlocks ? 0 : 1);
      EXPECT_EQ(menu.note()->text()->alpha(), s.unlocks ? 0 : 1);
      if (s.unlocks) {
        EXPECT_EQ(h.userFile()["points"], s.pointsAfter);
        EXPECT_EQ(h.userFile()[flag], true);
      } else {
        EXPECT_EQ(h.userFile(), fileBefore);
      }
      // The other lock is left as it was.
      EXPECT_EQ(h.ctx().user.flag(other.lock->lock().flag), otherFlag);
      EXPECT_EQ(other.lock->icon()->alpha(), otherFlag ? 0 : 1);
      // With 100 points and button7 first, a refusal is followed by a purchase that expects a note
      // alpha of 0, which a note still showing would break.
      h.driver().wait(2000);  // the note fades before the next step
    }
  }
}

TEST(PoliticalScience, PowerSharingPagesDrawTheirBarAt1130WhateverTheScreensShape) {
  struct Sample {
    double y;  // canvas units, in the band under the scroll area
    bool bar;  // the bar's colour there, or the white background
  };
  struct Case {
    const char* shape;
    int pixelWidth, pixelHeight;
    std::vector<Sample> samples;
  };
  // The band under the scroll area runs from the screen's bottom less 140 to its bottom: on
  // 3 by 4 884..1024, on 9 by 16 1054.7..1194.7, on 9 by 18 1140..1280. The bar spans 1045..1215.
  const Case cases[] = {
      {"3 by 4", 768, 1024, {{888, false}, {960, false}, {1020, false}}},
      {"9 by 16", 540, 960, {{1058, true}, {1130, true}, {1191, true}}},
      {"9 by 18", 540, 1080, {{1143, true}, {1210, true}, {1220, false}, {1276, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    AppHarness h(test_scenes::noStart(c.pixelWidth, c.pixelHeight));
    h.goTo("questionbank/powerSharing/why");
    const auto png = h.dataDir() / "why.png";
    h.driver().screenshot(png);
    const backend_test::Picture picture(png);
    ASSERT_TRUE(picture.loaded());
    for (const Sample& s : c.samples) {
      for (double x : {4.0, 384.0, 764.0}) {
        // Samples are in canvas units, the picture in pixels. On 540 by 960 one unit is 540 / 768
        // = 0.703 pixels, so y 1130, 64.7 units above the bottom at 1194.7, falls about 45 pixels
        // above the picture's bottom edge, near row 914.
        const platform::Vec2 p = h.runtime().screen().toPixels({x, s.y});
        const SDL_Color pixel = picture.at(static_cast<int>(p.x), static_cast<int>(p.y));
        EXPECT_TRUE(s.bar ? isBarColour(pixel) : isWhite(pixel))
            << "at (" << x << ", " << s.y << "): " << int(pixel.r) << "," << int(pixel.g) << ","
            << int(pixel.b);
      }
    }
  }
}

TEST(PoliticalScience, AnImageListedLastIsDrawnOverItsNeighboursThoughItLiesBetweenThem) {
  struct Case {
    const char* page;
    const char* last;
    const char* above;
    const char* below;
  };
  const Case cases[] = {
      {"questionbank/federalism/how", "questionbank/federalism/or.png",
       "questionbank/federalism/how1.png", "questionbank/federalism/how2.png"},
      {"questionbank/gender/comm", "questionbank/gender/comm7.png", "questionbank/gender/comm4.png",
       "questionbank/gender/comm5.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    AppHarness h(test_scenes::noStart());
    h.goTo(c.page);
    const auto& screen = test_scenes::built<app::PageScreen>(h, c.page);
    const auto& drawn = screen.frame().scrollView->content().children();
    ASSERT_FALSE(drawn.empty());
    // Children are drawn in list order, so the last one lies over any neighbour it overlaps. The
    // cast gives null if something other than an image comes last.
    const auto* last = dynamic_cast<const platform::ImageObject*>(drawn.back().get());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->path(), c.last);
    const auto at = [&](const std::string& path) {
      const auto& images = screen.images();
      return std::find_if(images.begin(), images.end(),
                          [&](const auto& i) { return i->path() == path; });
    };
    ASSERT_NE(at(c.above), screen.images().end());
    ASSERT_NE(at(c.below), screen.images().end());
    // y grows downwards, so a smaller centre is higher on the page. This pair shows that the image
    // is last by its place in the list and not by its position.
    EXPECT_LT(centreOf(**at(c.above)).y, centreOf(*last).y);
    EXPECT_GT(centreOf(**at(c.below)).y, centreOf(*last).y);
  }
}

TEST(PoliticalScience, AGenderHeadingTapOpensAndWritesNothingWhileADragFromItScrolls) {
  for (const char* name : {"button1", "button6"}) {
    SCOPED_TRACE(name);
    AppHarness h(test_scenes::noStart());
    h.goTo(gender);
    auto& menu = test_scenes::built<app::MenuScreen>(h, gender);
    const auto& heading = *menu.entry(name);
    auto& list = *menu.frame().scrollView;
    bringIntoView(h, list, *heading.button);
    // Both marks are taken once the scrolling into view is over, and they serve twice: neither the
    // tap nor the drag may add a scene or a console line to them.
    const std::string scenesBefore = h.driverOutput();
    const std::size_t before = h.console().size();

    const platform::Vec2 p = centreOf(*heading.button);
    h.driver().tap(p.x, p.y);
    h.driver().wait(600);
    EXPECT_EQ(h.scene(), gender);
    EXPECT_EQ(h.driverOutput(), scenesBefore);
    EXPECT_TRUE(test_scenes::linesSince(h, before).empty());

    // Dragging up lowers the content offset. The check asks for a fall of more than 150 out of the
    // 200 dragged, so the list need not follow the finger exactly.
    const double offset = list.contentOffset();
    h.driver().drag(p.x, p.y, p.x, p.y - 200, 300);
    h.driver().wait(3000);
    EXPECT_LT(list.contentOffset(), offset - 150);
    EXPECT_EQ(h.scene(), gender);
    EXPECT_EQ(h.driverOutput(), scenesBefore);
    EXPECT_TRUE(test_scenes::linesSince(h, before).empty());
  }
}

// The subject menu's label keeps the points it was built with; its unlock reads the profile.
TEST(PoliticalScience, AStudentBuysGenderReligionAndCasteAndReadsItsReligionPage) {
  // On the window's own 9 by 16 the whole subject menu stands above the bottom bar.
  AppHarness h(
      AppHarnessOptions{.pixelWidth = 1080, .pixelHeight = 1920, .userJson = profile(700)});
  auto& d = h.driver();
  d.wait(500 + 5000);  // the fade into the splash, then its timer
  ASSERT_EQ(h.scene(), "menu");
  d.wait(600);
  d.tapText("Question Bank");
  d.wait(600);
  d.tapText("Political Science");
  d.wait(600);
  ASSERT_EQ(h.scene(), subjectMenu);
  // This reference is held while other scenes come and go, so the test relies on the subject menu
  // staying built. That is also why its label can still read 700 on the way back from Democracy.
  auto& subject = test_scenes::built<app::MenuScreen>(h, subjectMenu);
  EXPECT_EQ(subject.pointsLabel()->text(), "Points:700");

  // 200 spent in Democracy and Diversity leave 500, while this label still reads 700.
  d.tapText("Democracy and Diversity");
  d.wait(600);
  ASSERT_EQ(h.scene(), democracy);
  tapEntry(h, test_scenes::built<app::MenuScreen>(h, democracy), "button7");
  d.answerAlert(1);
  d.wait(10);
  EXPECT_EQ(h.ctx().user.points(), 500);
  tapBack(h, test_scenes::built<app::MenuScreen>(h, democracy).frame());
  ASSERT_EQ(h.scene(), subjectMenu);
  EXPECT_EQ(subject.pointsLabel()->text(), "Points:700");

  std::size_t from = h.console().size();
  d.tapText("Gender, Religion and Caste");
  d.wait(600);
  ASSERT_NE(h.runtime().alerts().current(), nullptr);
  EXPECT_EQ(h.runtime().alerts().current()->message,
            "Are you sure you want to unlock this content for 500 points??");
  d.answerAlert(1);
  d.wait(600);
  EXPECT_EQ(test_scenes::linesSince(h, from),
            (std::vector<std::string>{"Transaction is being proceeding", "Srry, it is locked",
                                      "Enough points, you are unlocking the content"}));
  EXPECT_EQ(h.scene(), subjectMenu);
  EXPECT_EQ(h.ctx().user.points(), 0);
  // The purchase refreshes the label from the profile: 500 - 500 = 0. Taking the price off the 700
  // it showed before would have given 200.
  EXPECT_EQ(subject.pointsLabel()->text(), "Points:0");
  EXPECT_EQ(subject.entry("button4")->lock->icon()->alpha(), 0);
  EXPECT_EQ(h.userFile()["points"], 0);
  EXPECT_EQ(h.userFile()["isGenderEnabled"], true);
  EXPECT_EQ(h.userFile()["isThreeEnabled"], true);

  // The first tap bought the content but stayed on the menu. This one finds the lock open, logs no
  // purchase and changes the scene.
  from = h.console().size();
  d.tapText("Gender, Religion and Caste");
  d.wait(600);
  EXPECT_EQ(test_scenes::linesSince(h, from),
            (std::vector<std::string>{"Transaction is being proceeding", "it is unlocked"}));
  ASSERT_EQ(h.scene(), gender);
  d.tapText("Religion, Communalism and Politics");
  d.wait(600);
  ASSERT_EQ(h.scene(), "questionbank/gender/religion");
  tapBack(h, test_scenes::built<app::PageScreen>(h, "questionbank/gender/religion").frame());
  EXPECT_EQ(h.scene(), gender);
  tapBack(h, test_scenes::built<app::MenuScreen>(h, gender).frame());
  EXPECT_EQ(h.scene(), subjectMenu);
  EXPECT_EQ(subject.pointsLabel()->text(), "Points:0");
}
