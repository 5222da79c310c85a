#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "menu_Taps.h"
#include "menu_TestScenes.h"
#include "notEnoughNote_Reads.h"

using note_reads::expectReadsWhole;
using testing_support::AppHarness;
using testing_support::AppHarnessOptions;

namespace {

struct Menu {
  const char* scene;
  const char* lockedEntry;
};

// The four menus whose note stands below their list, and a locked entry of each ("Work, Life
// and Leisure", "Gender, Religion and Caste", "Sample Papers Solutions", "CBSE Question Paper
// 2015"); 100 points buy none of them.
constexpr Menu history{"questionbank/history", "button3"};
constexpr Menu politicalScience{"questionbank/politicalScience", "button4"};
constexpr Menu samplePapers{"samplePaper/samplePaper", "button2"};
constexpr Menu questionPapers{"samplePaper/quest", "button1"};

AppHarnessOptions tooFewPoints(int pixelWidth, int pixelHeight) {
  return AppHarnessOptions{
      .pixelWidth = pixelWidth,
      .pixelHeight = pixelHeight,
      .userJson = menu_taps::profile(100, R"(, "isWelcomeScreenEnabled": true)")};
}

app::MenuScreen& open(AppHarness& app, const Menu& m) {
  app.driver().wait(500 + 5000 + 600);  // the fade into the splash, its timer, the slide home
  app.goTo(m.scene);
  return test_scenes::built<app::MenuScreen>(app, m.scene);
}

// "Yes" to the question of a tap on the part of the entry in view: on a short screen the list
// cuts the last entry, caption and all.
void refuse(AppHarness& app, const app::MenuScreen& menu, const Menu& m) {
  platform::Rect r = menu.entry(m.lockedEntry)->button->stageBounds();
  if (const auto& list = menu.frame().scrollView) {
    const platform::Rect area = list->stageBounds();
    const double top = std::max(r.y, area.y);
    r.height = std::min(r.bottom(), area.bottom()) - top;
    r.y = top;
  }
  ASSERT_GT(r.height, 0) << m.lockedEntry << " is out of view";
  app.driver().tap(r.x + r.width / 2, r.y + r.height / 2);
  ASSERT_TRUE(app.runtime().alerts().open());
  app.driver().answerAlert(1);
  app.driver().wait(10);
}

// Where the note stands among the entries: one row below the last one's centre.
void expectAtItsPlace(const app::MenuScreen& menu, const platform::TextObject& note) {
  const app::MenuScreen::Entry& last = menu.entries().back();
  EXPECT_EQ(note.y(), last.button->y() + last.data->height / 2 + 150);
}

}  // namespace

// On a screen of the canvas's height the place below the list lies under the part in view:
// the list moves up just far enough for the note, and keeps still wherever the note shows
// already (taller screens, and the sample-paper menus, where nothing scrolls).
TEST(NotEnoughNote, ARefusalBelowTheListShowsTheWholeNoteOnEveryShape) {
  struct Case {
    int pixelWidth, pixelHeight;
    Menu menu;
    bool listMoves;
  };
  const Case cases[] = {
      {768, 1024, history, true},          {768, 1024, politicalScience, true},
      {960, 1024, history, true},          {960, 1024, politicalScience, true},
      {569, 1012, history, false},         {569, 1012, politicalScience, false},
      {1080, 1920, history, false},        {1080, 2340, politicalScience, false},
      {768, 1024, samplePapers, false},    {768, 1024, questionPapers, false},
      {1080, 2340, questionPapers, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.menu.scene << " on " << c.pixelWidth << "x" << c.pixelHeight);
    AppHarness app(tooFewPoints(c.pixelWidth, c.pixelHeight));
    app::MenuScreen& menu = open(app, c.menu);
    const platform::TextObject& note = *menu.note()->text();
    const auto& list = menu.frame().scrollView;
    const double offsetBefore = list ? list->contentOffset() : 0;

    refuse(app, menu, c.menu);
    ASSERT_EQ(note.alpha(), 1);
    expectReadsWhole(app, note);
    expectAtItsPlace(menu, note);
    if (!list) continue;
    if (c.listMoves) {
      EXPECT_NEAR(note.stageBounds().bottom(), list->stageBounds().bottom(), 1e-9)
          << "moved further than the note needs";
    } else {
      EXPECT_EQ(list->contentOffset(), offsetBefore);
    }
  }
}

// The student may have scrolled before the tap: from the end of the list nothing moves, and
// from part-way the list moves only what the note still needs.
TEST(NotEnoughNote, ARefusalBelowAListTheStudentScrolledMovesItOnlyAsFarAsTheNoteNeeds) {
  struct Case {
    const char* what;
    double scrolledBy;  // up from the list's rest
  };
  for (const Case c : {Case{"scrolled to the end", 1e9}, Case{"scrolled part-way", 60}}) {
    SCOPED_TRACE(c.what);
    AppHarness app(tooFewPoints(768, 1024));
    app::MenuScreen& menu = open(app, history);
    platform::ScrollView& list = *menu.frame().scrollView;
    list.scrollToOffset(list.contentOffset() - c.scrolledBy);
    const double offsetBefore = list.contentOffset();
    const platform::TextObject& note = *menu.note()->text();
    const double needed = std::max(0.0, note.stageBounds().bottom() - list.stageBounds().bottom());

    refuse(app, menu, history);
    expectReadsWhole(app, note);
    EXPECT_NEAR(list.contentOffset(), offsetBefore - needed, 1e-9);
  }
}
