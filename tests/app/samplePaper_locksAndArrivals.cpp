/*
 * Checks the sample-paper menus: what a purchase costs and changes, which lines touches and
 * arrivals write, where the note sits and where the back buttons lead. The tests skip start-up,
 * plant a stored profile and jump straight to a menu with goTo, and most then work by taps.
 * Console checks note the console's size first and read just the lines added since. Screens are
 * held by reference, so a label can be followed across visits to other scenes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "menu_Taps.h"

using menu_taps::buy;
using menu_taps::profile;
using menu_taps::tapBack;
using menu_taps::tapTextAndSettle;
using testing_support::AppHarness;
using testing_support::AppHarnessOptions;

namespace {

constexpr const char* sectionMenu = "samplePaper/samplePaper";
constexpr const char* questList = "samplePaper/quest";
constexpr const char* solList = "samplePaper/sol";
constexpr const char* transactionLine = "Transaction is being proceeding";

}  // namespace

TEST(SamplePapers, TheSolutionsSellForExactlyTheirPriceAndOneShortChangesNothing) {
  struct Case {
    int points;
    bool unlocks;
    std::string labelAfter;
  };
  // The two cases stand on either side of the price of 700: 700 - 700 leaves 0 and unlocks, while
  // 699 is one short and must leave label, lock and file as they were.
  for (const Case& c : {Case{700, true, "Points:0"}, Case{699, false, "Points:699"}}) {
    SCOPED_TRACE(c.points);
    AppHarness app(AppHarnessOptions{.userJson = profile(c.points), .start = false});
    app.goTo(sectionMenu);
    auto& menu = test_scenes::built<app::MenuScreen>(app, sectionMenu);
    // Read before the purchase, so that the refused case can compare the whole file and not just
    // the points.
    const auto fileBefore = app.userFile();

    buy(app, "Sample Papers Solutions");
    EXPECT_EQ(app.scene(), sectionMenu);
    EXPECT_EQ(menu.pointsLabel()->text(), c.labelAfter);
    const auto& icon = *menu.entry("button2")->lock->icon();
    const auto& note = *menu.note()->text();
    if (c.unlocks) {
      EXPECT_EQ(app.console().back(), "Enough points, you are unlocking the content");
      EXPECT_EQ(app.userFile()["points"], 0);
      EXPECT_EQ(app.userFile()["isSolEnabled"], true);
      EXPECT_EQ(icon.alpha(), 0);
      EXPECT_EQ(note.alpha(), 0);
      // With the flag set, the next tap goes straight to the list and there is no question to
      // answer.
      tapTextAndSettle(app, "Sample Papers Solutions");
      EXPECT_EQ(app.scene(), solList);
    } else {
      EXPECT_EQ(app.console().back(), "Not enough points");
      EXPECT_EQ(note.alpha(), 1);
      EXPECT_EQ(icon.alpha(), 1);
      EXPECT_EQ(app.userFile(), fileBefore);
    }
  }
}

TEST(SamplePapers, TheSolutionsEntryWritesItsLineAtEveryTouchEventAndAsksOnceAtTheEnd) {
  AppHarness app(AppHarnessOptions{.userJson = profile(100), .start = false});
  app.goTo(sectionMenu);
  auto& menu = test_scenes::built<app::MenuScreen>(app, sectionMenu);
  const platform::Vec2 p = test_scenes::middleOf(*menu.entry("button2"));
  auto& d = app.driver();
  const std::size_t from = app.console().size();
  // Four touch events reach the entry: one press, two moves and one release, hence the four
  // transaction lines below. The question comes with the release alone.
  d.press(p.x, p.y);
  d.move(p.x + 4, p.y + 3);
  d.move(p.x + 8, p.y + 6);
  EXPECT_FALSE(app.runtime().alerts().open());
  d.release(p.x + 8, p.y + 6);
  EXPECT_EQ(test_scenes::linesSince(app, from),
            (std::vector<std::string>{transactionLine, transactionLine, transactionLine,
                                      transactionLine, "Srry, it is locked"}));
  ASSERT_TRUE(app.runtime().alerts().open());
  d.answerAlert(2);  // "Cancel"
  EXPECT_FALSE(app.runtime().alerts().open()) << "a second question was raised";
  EXPECT_EQ(app.userFile()["points"], 100);
}

// The question papers' list says "Hey" as each move to it begins, back from a paper included.
TEST(SamplePapers, EveryArrivalAtTheQuestionPapersWritesHeyBeforeItSlidesIn) {
  AppHarness app(
      AppHarnessOptions{.userJson = profile(0, R"(, "isCBSEQuestEnabled": true)"), .start = false});
  app.goTo(sectionMenu);
  // Checks one move at two moments, so the move passed in must not settle by itself: it has to be
  // a plain tap, not tapTextAndSettle. After 1 ms the last line must be "Hey"; 600 ms later there
  // must still be just one, which rules out another at the end of the move.
  auto arrives = [&](const std::function<void()>& move) {
    const std::size_t from = app.console().size();
    move();
    app.driver().wait(1);  // the move has begun: only its before-phase has run
    const auto begun = test_scenes::linesSince(app, from);
    ASSERT_FALSE(begun.empty());
    EXPECT_EQ(begun.back(), "Hey");  // after the build's own lines, if the move built it
    EXPECT_EQ(std::count(begun.begin(), begun.end(), "Hey"), 1);
    app.driver().wait(600);
    const auto all = test_scenes::linesSince(app, from);
    EXPECT_EQ(std::count(all.begin(), all.end(), "Hey"), 1);
    EXPECT_EQ(app.scene(), questList);
  };
  arrives([&] { app.driver().tapText("Sample Question Papers"); });
  const std::pair<const char*, const char*> papers[] = {
      {"CBSE Question Paper 2015", "samplePaper/cbse1"},
      {"Sample Question Paper-1", "samplePaper/sp1"},
      {"Sample Question Paper-2", "samplePaper/sp2"},
  };
  // Each page is left by its back button before the next is opened, so the list is arrived at
  // three more times and has to write its line anew each time.
  for (const auto& [caption, page] : papers) {
    SCOPED_TRACE(page);
    tapTextAndSettle(app, caption);
    ASSERT_EQ(app.scene(), page);
    arrives([&] { tapBack(app); });
  }
}

TEST(SamplePapers, TheQuestionPapersNoteSitsOneRowBelowTheirLastEntryOnANineBySixteenScreen) {
  AppHarness app(AppHarnessOptions{
      .pixelWidth = 1080, .pixelHeight = 1920, .userJson = profile(0), .start = false});
  app.goTo(questList);
  auto& menu = test_scenes::built<app::MenuScreen>(app, questList);
  const platform::Vec2 last = test_scenes::middleOf(*menu.entry("button3"));
  const platform::Rect note = menu.note()->text()->stageBounds();
  // Middles are compared, so the height of the text plays no part: with the last entry's middle at
  // y = 700, the note's middle must be at 850.
  EXPECT_DOUBLE_EQ(note.y + note.height / 2, last.y + 150);
  EXPECT_DOUBLE_EQ(note.x + note.width / 2, 384);
}

// Each menu's label is set when it is built and again only by its own unlocks.
TEST(SamplePapers, APurchaseOnOneListLeavesTheOtherMenusLabelAsItWasBuilt) {
  AppHarness app(AppHarnessOptions{.userJson = profile(1000), .start = false});
  app.goTo(sectionMenu);
  auto& section = test_scenes::built<app::MenuScreen>(app, sectionMenu);
  tapTextAndSettle(app, "Sample Question Papers");
  ASSERT_EQ(app.scene(), questList);
  auto& quest = test_scenes::built<app::MenuScreen>(app, questList);
  EXPECT_EQ(quest.pointsLabel()->text(), "Points:1000");

  buy(app, "CBSE Question Paper 2015");
  // 1000 - 300 leaves 700, shown on the label of the list where the purchase was made.
  EXPECT_EQ(quest.pointsLabel()->text(), "Points:700");
  tapBack(app);
  app.driver().wait(600);
  ASSERT_EQ(app.scene(), sectionMenu);
  // 700 points remain by now, yet this label still shows the 1000 it was built with, as nothing
  // has been bought on this menu.
  EXPECT_EQ(section.pointsLabel()->text(), "Points:1000");

  // Paid from the 700 points that are left, not from the 1000 on the label: 700 - 700 = 0.
  buy(app, "Sample Papers Solutions");
  EXPECT_EQ(section.pointsLabel()->text(), "Points:0");
  tapTextAndSettle(app, "Sample Question Papers");
  // The mirror case: the file is down to 0, but this list keeps the 700 from its own last unlock.
  EXPECT_EQ(quest.pointsLabel()->text(), "Points:700");
  EXPECT_EQ(app.userFile()["points"], 0);
}

TEST(SamplePapers, ASolutionsBackButtonReturnsToTheSolutionsList) {
  AppHarness app(
      AppHarnessOptions{.userJson = profile(0, R"(, "isSolEnabled": true)"), .start = false});
  app.goTo(sectionMenu);
  // The profile already holds the flag, so one tap opens the list without a question.
  tapTextAndSettle(app, "Sample Papers Solutions");
  ASSERT_EQ(app.scene(), solList);
  const std::pair<const char*, const char*> solutions[] = {
      {"CBSE Paper-1 Solution", "samplePaper/a1"},
      {"Sample Paper-1 Solution", "samplePaper/a2"},
      {"Sample Paper-2 Solution", "samplePaper/a3"},
  };
  for (const auto& [caption, page] : solutions) {
    SCOPED_TRACE(page);
    tapTextAndSettle(app, caption);
    ASSERT_EQ(app.scene(), page);
    tapBack(app);
    app.driver().wait(600);
    EXPECT_EQ(app.scene(), solList);
  }
}
