#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Shapes.h"
#include "support/AppHarness.h"

using testing_support::AppHarness;
using testing_support::AppHarnessOptions;

namespace {

constexpr const char* contact = "contactUs/contactUs";

struct Link {
  std::string word;
  std::string setting;
};
const Link links[] = {
    {"here", "storePageURL"}, {"Facebook", "socialPageURL"}, {"Twitter", "microBlogPageURL"}};

struct ContactScreenTest : ::testing::Test {
  AppHarness app{AppHarnessOptions{.start = false,
                                   .settings = {{"storePageURL", "https://store.test/app"},
                                                {"socialPageURL", "https://social.test/app"},
                                                {"microBlogPageURL", "https://micro.test/app"},
                                                {"contactEmail", "help@mail.test"}}}};

  platform::TextObject& text(const std::string& content) {
    for (const auto& c : app.runtime().scenes().find(contact)->view().children()) {
      auto* t = dynamic_cast<platform::TextObject*>(c.get());
      if (t != nullptr && t->text() == content) return *t;
    }
    throw std::runtime_error("no text " + content);
  }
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
    double x, y;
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
      {9, "here", 489, t + 275, {1, 0, 0, 1}, 0},
  };
  for (const Expect& e : expected) {
    SCOPED_TRACE(e.start);
    auto* text = dynamic_cast<platform::TextObject*>(children[e.index].get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text().rfind(e.start, 0), 0u);
    EXPECT_EQ(text->position(), (platform::Vec2{e.x, e.y}));
    EXPECT_EQ(text->color(), e.color);
    EXPECT_EQ(text->wrapWidth(), e.wrap);
  }
  // Background, then the bottom bar (held by its bottom-right corner) before the top bar.
  EXPECT_EQ(children[1]->anchor(), (platform::Vec2{1, 1}));
  EXPECT_EQ(children[2]->anchor(), (platform::Vec2{0, 0}));
}
