#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/BackendFixture.h"
#include "platform/backend/sdl/FontLocator.h"
#include "platform/display/Shapes.h"
#include "support/AppHarness.h"

namespace fs = std::filesystem;
using testing_support::AppHarness;
using testing_support::AppHarnessOptions;

namespace {

const fs::path demoPack = fs::path(ORVANTA_BUILD_DIR) / "assets";

constexpr const char* contact = "contactUs/contactUs";

struct Link {
  std::string word;
  std::string setting;
};
const Link links[] = {
    {"here", "storePageURL"}, {"Facebook", "socialPageURL"}, {"Twitter", "microBlogPageURL"}};

platform::TextObject& textOn(AppHarness& app, const std::string& content) {
  for (const auto& c : app.runtime().scenes().find(contact)->view().children()) {
    auto* t = dynamic_cast<platform::TextObject*>(c.get());
    if (t != nullptr && t->text() == content) return *t;
  }
  throw std::runtime_error("no text " + content);
}

struct ContactScreenTest : ::testing::Test {
  AppHarness app{AppHarnessOptions{.start = false,
                                   .settings = {{"storePageURL", "https://store.test/app"},
                                                {"socialPageURL", "https://social.test/app"},
                                                {"microBlogPageURL", "https://micro.test/app"},
                                                {"contactEmail", "help@mail.test"}}}};

  platform::TextObject& text(const std::string& content) { return textOn(app, content); }
  // Where the word stands on the stage right now, mid-slide or not.
  platform::Vec2 centreOf(const std::string& word) {
    const platform::Rect r = text(word).stageBounds();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  std::string url(const std::string& setting) {
    return app.runtime().settings().string(setting).value_or("");
  }
  const std::vector<std::string>& opened() { return app.urls().opened(); }
};

}  // namespace

TEST_F(ContactScreenTest, TheWordsOpenNothingWhileTheScreenSlidesInOrOut) {
  app.goTo("menu");
  app.runtime().scenes().gotoScene(contact, platform::Effect::slideFromRight, 500);
  auto tapEveryWord = [&] {
    for (const Link& l : links) {
      const auto p = centreOf(l.word);
      app.driver().tap(p.x, p.y);
    }
  };
  tapEveryWord();
  app.driver().wait(250);
  tapEveryWord();
  app.driver().wait(249);
  tapEveryWord();
  EXPECT_TRUE(opened().empty());

  app.driver().wait(1);
  EXPECT_FALSE(app.runtime().scenes().transitioning());
  app.driver().tapText("here");
  ASSERT_EQ(opened().size(), 1u);

  // The back button starts the move out; the words stop answering at once.
  const auto& m = app.runtime().screen();
  app.driver().tap(m.left + 60, m.top + 70);
  EXPECT_EQ(app.scene(), "menu");
  const auto p = centreOf("Facebook");
  app.driver().tap(p.x, p.y);
  EXPECT_EQ(opened().size(), 1u);
}

TEST_F(ContactScreenTest, EachWordOpensItsAddressOnceHoweverOftenTheScreenWasEntered) {
  for (int entry = 1; entry <= 3; ++entry) {
    app.goTo(contact);
    app.goTo("menu", platform::Effect::slideFromLeft);
  }
  app.goTo(contact);
  std::vector<std::string> expected;
  for (const Link& l : links) {
    SCOPED_TRACE(l.word);
    app.driver().tapText(l.word);
    expected.push_back(url(l.setting));
    EXPECT_EQ(opened(), expected);
  }
}

TEST_F(ContactScreenTest, ATouchEndingBesideTheWordOrOnTheEmailOpensNothing) {
  app.goTo(contact);
  const auto p = centreOf("here");
  app.driver().press(p.x, p.y);
  app.driver().release(p.x, p.y + 200);

  const std::string contactText =
      "You can either contact us by sending an email on help@mail.test...Thanks for using "
      "Orvanta Question Bank 10th term 1";
  app.driver().tapText(contactText);
  EXPECT_TRUE(opened().empty());
}

TEST_F(ContactScreenTest, TextsAndWordsStandBelowTheRealTopInDrawingOrder) {
  app.goTo(contact);
  const auto& children = app.runtime().scenes().find(contact)->view().children();
  ASSERT_EQ(children.size(), 10u);
  const double t = app.runtime().screen().top;
  struct Expect {
    std::size_t index;
    std::string start;
    std::optional<double> x;  // none: where the face puts the sentence's end (ContactScreenLink)
    double y;
    platform::Color color;
    double wrap;
  };
  const platform::Color black{0, 0, 0, 1};
  const Expect expected[] = {
      {4, "Would you like to rate", 334, t + 250, black, 590},
      {5, "Your feedback will mean", 334, t + 460, black, 590},
      {6, "You can either contact", 384, t + 800, black, 700},
      {7, "Facebook", 119, t + 585, {0, 0, 1, 1}, 0},
      {8, "Twitter", 384, t + 585, {0, 0.5, 1, 1}, 0},
      {9, "here", std::nullopt, t + 275, {1, 0, 0, 1}, 0},
  };
  for (const Expect& e : expected) {
    SCOPED_TRACE(e.start);
    auto* text = dynamic_cast<platform::TextObject*>(children[e.index].get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text().rfind(e.start, 0), 0u);
    if (e.x) {
      EXPECT_EQ(text->x(), *e.x);
    }
    EXPECT_EQ(text->y(), e.y);
    EXPECT_EQ(text->color(), e.color);
    EXPECT_EQ(text->wrapWidth(), e.wrap);
  }
  // Background, then the bottom bar (held by its bottom-right corner) before the top bar.
  EXPECT_EQ(children[1]->anchor(), (platform::Vec2{1, 1}));
  EXPECT_EQ(children[2]->anchor(), (platform::Vec2{0, 0}));
}

namespace {

// Where the rating text's last line ends, and how wide a blank of its face is.
struct SentenceEnd {
  double x, blank;
};
SentenceEnd ratingSentenceEnd(AppHarness& app) {
  const platform::TextObject& rating =
      textOn(app, "Would you like to rate our app?? Rate our app by clicking");
  return {rating.stageBounds().x + rating.lineSizes().back().width,
          app.runtime().resources().measure(rating.font(), rating.fontSize(), " ").width};
}

// A content folder whose caption font is another installed face.
struct CaptionFontAssets {
  explicit CaptionFontAssets(const std::string& face) {
    dir = fs::temp_directory_path() / ("orvanta-contact-font-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "bg");
    for (const char* p : {"bg/back.png", "bg/backP.png"}) fs::copy_file(demoPack / p, dir / p);
    fs::copy_file(platform::sdl::findInstalledFont(face), dir / "TEMPSITC.TTF");
  }
  ~CaptionFontAssets() { fs::remove_all(dir); }
  fs::path dir;
};

}  // namespace

// The table's x sets "here" just after "clicking" in the caption font. A checkout has no such
// file, and the fallback face ends the sentence later: the word must still stand a blank after
// it, as if typed, and so be drawn apart from it on every screen.
TEST(ContactScreenLink, HereStandsABlankAfterTheSentenceInTheFallbackFace) {
  const std::pair<int, int> shapes[] = {{768, 1024}, {569, 1012}, {1080, 1920}};
  for (const auto& [w, h] : shapes) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    AppHarness app(AppHarnessOptions{.pixelWidth = w, .pixelHeight = h, .start = false});
    app.goTo(contact);
    const SentenceEnd sentence = ratingSentenceEnd(app);
    const platform::TextObject& here = textOn(app, "here");
    const platform::Rect word = here.stageBounds();
    EXPECT_GE(word.x - sentence.x, sentence.blank - 1e-9);
    EXPECT_EQ(here.y(), app.runtime().screen().top + 275);

    // On the word's rows: the last black pixel of "clicking" and the first red one of "here".
    const fs::path png = app.dataDir() / "contact.png";
    app.driver().screenshot(png);
    const backend_test::Picture shot(png);
    const platform::ScreenMetrics& m = app.runtime().screen();
    const platform::Vec2 from = m.toPixels({word.x - 60, word.y});
    const platform::Vec2 to = m.toPixels({word.x + word.width, word.y + word.height});
    int lastBlack = -1;
    int firstRed = shot.width();
    for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y) {
      for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x) {
        const SDL_Color c = shot.at(x, y);
        if (c.r < 128 && c.g < 128 && c.b < 128) lastBlack = std::max(lastBlack, x);
        if (c.r > 200 && c.g < 128 && c.b < 128) firstRed = std::min(firstRed, x);
      }
    }
    EXPECT_GE((firstRed - lastBlack - 1) / m.contentScale, sentence.blank);
  }
}

// Where the table's x already leaves that blank, as a narrower face does, the word keeps it.
TEST(ContactScreenLink, HereKeepsTheTablesPlaceWhereTheSentenceEndsABlankBeforeIt) {
  const CaptionFontAssets assets("Roboto Condensed");
  AppHarness app(AppHarnessOptions{.start = false, .assets = assets.dir});
  app.goTo(contact);
  const SentenceEnd sentence = ratingSentenceEnd(app);
  const platform::TextObject& here = textOn(app, "here");
  ASSERT_LE(sentence.x + sentence.blank, 489 - here.size().width / 2);
  EXPECT_EQ(here.position(), (platform::Vec2{489, 275}));
}
