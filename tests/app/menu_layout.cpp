/*
 * Checks that a table of menu data turns into a screen with its pieces at the expected positions
 * and in the expected drawing order, and that the same table describes itself correctly as JSON.
 * The two layout tests register a scene built from the table in a harness that has not run
 * start-up, go to it, and read the built screen's objects. The catalogue test needs no harness,
 * since it asks the scene definition directly. Positions are written against L and T, the real
 * screen's left and top edges in canvas units.
 */
#include <gtest/gtest.h>

#include "app/shared/Fonts.h"
#include "menu_TestScenes.h"

using testing_support::AppHarness;

namespace {

using test_scenes::orderOf;

// Shared by the placement test and the catalogue test, so a changed number here has to be followed
// in both.
app::MenuScene homeLike() {
  app::MenuScene m;
  m.sceneName = "test/home";
  // The 100 is the top padding above the content at rest. The absent fourth value is the friction,
  // which the description must report as null.
  m.scrollArea = app::ScrollArea{0, 100, 0, std::nullopt, true};
  m.pointsLabel = app::PointsLabelPlacement::atScreenLeft;
  m.notEnoughNote = app::NoteStyle::onFooter;
  m.mergedNotice = true;
  // The image stands 380 from the real screen's left edge, centred at 0.15 of the screen's height,
  // scaled 1.4 by 0.5, and is drawn directly after button2's pieces.
  m.headerImage = app::HeaderImage{"bg/head.png", 380, 0.15, 1.4, 0.5, "button2"};
  // Tops of 260, 410 and 560 with heights of 150 make the entries touch. The first two keep a
  // canvas left of 85, while the third follows the real screen's left edge.
  m.entries = {
      app::menuEntry("button1", {"One line"}, 45, 85, 260, 600, 150, "test/x"),
      app::menuEntry("button2", {"Upper", "Lower"}, 35, 85, 410, 600, 150, "test/x"),
      app::menuEntry("button3", {"From the edge"}, 45, app::screenLeftPlus(20), 560, 720, 150,
                     "test/x"),
  };
  // Replaces the offset from the canvas's middle for both of button2's lines: 384 + 24 = 408. The
  // other captions keep the menu's -4, which gives 380.
  app::setCaptionOffset(m, "button2", 24);
  return m;
}

}  // namespace

TEST(MenuLayout, PiecesArePlacedFromTheRealScreensEdges) {
  struct Case {
    int pixelWidth, pixelHeight;
  };
  // The canvas's shape, a taller screen (T < 0) and a wider one (L < 0).
  for (const Case c : {Case{768, 1024}, Case{1080, 1920}, Case{1024, 1024}}) {
    // Packs the shape into one number, 10801920 for 1080 by 1920, so that a failure names its
    // case.
    SCOPED_TRACE(c.pixelWidth * 10000 + c.pixelHeight);
    AppHarness h(test_scenes::noStart(c.pixelWidth, c.pixelHeight));
    const platform::ScreenMetrics& s = h.runtime().screen();
    const double L = s.left, T = s.top;
    test_scenes::add(h, app::menuSceneDef(homeLike()));
    h.goTo("test/home");
    auto& menu = test_scenes::built<app::MenuScreen>(h, "test/home");
    const auto& content = menu.frame().scrollView->content();

    // At rest an entry of top 260 stands 500 below the real screen's top with topPadding 100.
    const auto& b1 = *menu.entry("button1");
    // T counts twice, once in where the list's area begins and once in the entry's place within
    // the content. At 1080 by 1920 T is about -170.67, so the entry stands about 329.33 below the
    // screen's top.
    EXPECT_NEAR(b1.button->stageBounds().y - T, 500 + T, 1e-9);
    EXPECT_EQ(b1.captions.at(0)->position(), (platform::Vec2{380, T + 335}));
    const auto& b2 = *menu.entry("button2");
    // Two lines share the entry's middle, 410 + 150 / 2 = 485, and stand 30 above and 30 below it.
    EXPECT_EQ(b2.captions.at(0)->position(), (platform::Vec2{408, T + 485 - 30}));
    EXPECT_EQ(b2.captions.at(1)->position(), (platform::Vec2{408, T + 485 + 30}));
    EXPECT_EQ(b2.captions.at(0)->font(), app::captionFont());
    // A caption lies over its button, so it has to let touches through for the entry to get them.
    EXPECT_FALSE(b2.captions.at(0)->takesTouches());
    EXPECT_EQ(menu.entry("button3")->button->position(), (platform::Vec2{L + 20, T + 560}));

    // The label belongs to the view and not to the list's content, so scrolling leaves it in
    // place.
    EXPECT_EQ(menu.pointsLabel()->position(), (platform::Vec2{L, T + 70}));
    EXPECT_EQ(menu.pointsLabel()->anchor(), (platform::Vec2{0, 0}));
    EXPECT_EQ(menu.pointsLabel()->text(), "Points:500");
    EXPECT_EQ(menu.pointsLabel()->parent(), &menu.view());

    const auto& note = *menu.note()->text();
    // The real screen's bottom edge is at 1024 - T, which puts the note 50 above it on a taller
    // screen too.
    EXPECT_EQ(note.position(), (platform::Vec2{384, 1024 - T - 50}));
    EXPECT_EQ(note.parent(), &menu.view());
    EXPECT_EQ(note.alpha(), 0);

    // The notice's lines are part of the content, 50 apart, and scroll with the entries.
    const auto& notice = menu.mergedNotice()->lines;
    for (std::size_t i = 0; i < notice.size(); ++i) {
      EXPECT_EQ(notice[i]->position(), (platform::Vec2{380, T + 900 + 50.0 * i}));
      EXPECT_EQ(notice[i]->font(), app::boldFont());
      EXPECT_EQ(notice[i]->color(), (platform::Color{0, 0, 0, 1}));
      EXPECT_EQ(notice[i]->parent(), &content);
    }

    const auto& header = *menu.headerImage();
    EXPECT_EQ(header.position(), (platform::Vec2{L + 380, 0.15 * s.height}));
    EXPECT_EQ(header.scale(), (platform::Vec2{1.4, 0.5}));
    // In among the entries: over button2's captions, under button3.
    EXPECT_EQ(orderOf(menu.headerImage()), orderOf(b2.captions.at(1)) + 1);
    EXPECT_EQ(orderOf(menu.entry("button3")->button), orderOf(menu.headerImage()) + 1);
    EXPECT_EQ(orderOf(notice[0]), orderOf(menu.entry("button3")->captions.at(0)) + 1);
  }
}

TEST(MenuLayout, TheOneMarkEntryGoesInAfterTheTopicsAndCanCarryItsCaptionAsItsLabel) {
  app::MenuScene m;
  m.sceneName = "test/chapter";
  m.backTarget = "test/x";
  m.scrollArea = app::ScrollArea{0, 100, -150, 1.0, true};
  m.scrollOrder = app::ScrollOrder::oneMarkAfterTopics;
  m.frameFromStartupValues = true;
  m.pointsLabel = app::PointsLabelPlacement::besideBack;
  m.entries = {
      app::menuEntry("oneMark", {"Click here for one mark questions"}, 35, 60, 80, 650, 80,
                     "test/x"),
      app::menuEntry("button1", {"First"}, 45, 0, 250, 780, 150, std::nullopt),
      app::menuEntry("button2", {"Second"}, 45, 0, 400, 780, 150, "test/x"),
  };
  // The button draws this caption itself, so the entry has no caption object of its own.
  m.entries[0].captionIsButtonLabel = true;

  AppHarness h(test_scenes::noStart());
  test_scenes::add(h, app::menuSceneDef(m));
  h.goTo("test/chapter");
  auto& menu = test_scenes::built<app::MenuScreen>(h, "test/chapter");
  const auto& one = *menu.entry("oneMark");
  const auto& b1 = *menu.entry("button1");
  const auto& b2 = *menu.entry("button2");

  // Back to front: the topics' buttons, then the one mark button although it is listed first, then
  // the captions over all the buttons. Comparing the whole list also shows that the content holds
  // nothing else.
  const std::vector<platform::DisplayObjectPtr> expected = {b1.button, b2.button, one.button,
                                                            b1.captions.at(0), b2.captions.at(0)};
  EXPECT_EQ(menu.frame().scrollView->content().children(), expected);

  EXPECT_TRUE(one.captions.empty());
  const auto& label = *one.button->labelObject();
  EXPECT_EQ(label.text(), "Click here for one mark questions");
  EXPECT_EQ(label.font(), app::captionFont());
  EXPECT_EQ(label.fontSize(), 35);
  EXPECT_EQ(label.color(), (platform::Color{1, 1, 1, 1}));
  EXPECT_EQ(menu.pointsLabel()->position(), (platform::Vec2{110, 70}));
}

TEST(MenuCatalogue, AMenuDescribesItsTableAndListsItsImages) {
  const app::SceneDef def = app::menuSceneDef(homeLike());
  const auto d = def.describe();
  EXPECT_EQ(d["kind"], "menu");
  EXPECT_TRUE(d["backTarget"].is_null());
  EXPECT_EQ(d["scrollArea"]["friction"], nullptr);
  EXPECT_EQ(d["pointsLabel"], "atScreenLeft");
  EXPECT_EQ(d["notEnoughNote"], "onFooter");
  EXPECT_EQ(d["headerImage"]["path"], "bg/head.png");
  const auto& e2 = d["entries"][1];
  EXPECT_EQ(e2["captionLines"][1], (nlohmann::ordered_json{{"text", "Lower"}, {"xOffset", 24}}));
  EXPECT_EQ(d["entries"][0]["captionLines"][0]["xOffset"], -4);  // the menu's rule
  EXPECT_EQ(d["entries"][2]["leftFromScreenEdge"], true);
  EXPECT_TRUE(d["entries"][0]["lock"].is_null());
  // With no first-load step in the definition, test_scenes::add registers none either.
  EXPECT_TRUE(def.firstLoad == nullptr);

  // The same table with a back target and one lock, the two additions that the image list below
  // has to reflect.
  const auto locked = app::menuSceneDef([] {
    app::MenuScene m = homeLike();
    m.backTarget = "menu";
    m.entries[0].locked = app::LockedEntry{"isWorkEnabled", 500, 0.65, app::TapLine::everyEvent};
    return m;
  }());
  EXPECT_EQ(locked.describe()["entries"][0]["lock"],
            (nlohmann::ordered_json{{"flag", "isWorkEnabled"},
                                    {"cost", 500},
                                    {"iconFactor", 0.65},
                                    {"tapLine", "everyEvent"}}));
  // The order counts: back button, entry button, lock, header. Each path appears once, although
  // three entries share the button images.
  EXPECT_EQ(locked.imagePaths(),
            (std::vector<std::string>{"bg/back.png", "bg/backP.png", "bg/button.jpg",
                                      "bg/buttonP.jpg", "lock.png", "bg/head.png"}));
}
