#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRuntime.h"

using platform::Effect;
using platform::Phase;
using platform::Scene;
using platform::SceneManager;

namespace {

// Scenes that write down every call they get, with the time, and cover the screen with a rect
// that counts the touches it receives.
struct Recorder : testing_support::TestRuntime {
  explicit Recorder(int pixelWidth = 768) : TestRuntime(pixelWidth, 1024) {
    for (const std::string name : {"a", "b", "c", "d"}) {
      runtime.scenes().registerScene(
          name, SceneManager::Registration{[this, name] { log(name + ":load"); },
                                           [this, name] { return make(name); }});
    }
    runtime.scenes().onSceneChange([this](const std::string& n) { log("change:" + n); });
  }

  class Logged : public Scene {
   public:
    Logged(Recorder& r, std::string name) : r_(r), name_(std::move(name)) {}
    void create() override {
      r_.log(name_ + ":create");
      auto cover = platform::RectShape::make(768, 1024);
      cover->setAnchor(0, 0);
      cover->setTouchHandler([this](const platform::TouchEvent& e) {
        r_.touches.push_back(name_ + ":" + std::to_string(static_cast<int>(e.phase)));
        return true;
      });
      view().insert(cover);
    }
    void show(Phase p) override {
      r_.log(name_ + ":show " + (p == Phase::before ? "before" : "after"));
    }
    void hide(Phase p) override {
      r_.log(name_ + ":hide " + (p == Phase::before ? "before" : "after"));
    }

   private:
    Recorder& r_;
    std::string name_;
  };

  std::unique_ptr<Scene> make(const std::string& name) {
    return std::make_unique<Logged>(*this, name);
  }
  void log(const std::string& what) {
    events.push_back(what + "@" + std::to_string(static_cast<int>(runtime.clock().now())));
  }
  std::vector<std::string> drain() { return std::exchange(events, {}); }
  SceneManager& scenes() { return runtime.scenes(); }

  std::vector<std::string> events;
  std::vector<std::string> touches;
};

using Log = std::vector<std::string>;

}  // namespace

TEST(SceneManager, AMoveRunsItsFiveStepsInOrderAroundTheTransition) {
  Recorder t;
  t.scenes().gotoScene("a", Effect::fade);
  t.runtime.advanceTo(1000);
  EXPECT_EQ(t.drain(),
            (Log{"a:load@0", "a:create@0", "change:a@0", "a:show before@0", "a:show after@500"}));

  t.scenes().gotoScene("b", Effect::slideFromRight);
  EXPECT_TRUE(t.scenes().transitioning());
  EXPECT_EQ(t.runtime.sceneLayer().numChildren(), 2u);  // only the leaving and the coming view
  t.runtime.advanceTo(1499);
  EXPECT_EQ(t.drain(), (Log{"b:load@1000", "b:create@1000", "change:b@1000", "a:hide before@1000",
                            "b:show before@1000"}));
  t.runtime.advanceTo(2000);
  EXPECT_EQ(t.drain(), (Log{"a:hide after@1500", "b:show after@1500"}));
  ASSERT_EQ(t.runtime.sceneLayer().numChildren(), 1u);
  EXPECT_EQ(t.runtime.sceneLayer().children()[0], t.scenes().find("b")->viewPtr());

  // Coming back: neither the first-load step nor create runs again.
  t.scenes().gotoScene("a", Effect::slideFromLeft);
  t.runtime.advanceTo(3000);
  EXPECT_EQ(t.drain(), (Log{"change:a@2000", "b:hide before@2000", "a:show before@2000",
                            "b:hide after@2500", "a:show after@2500"}));
  EXPECT_EQ(t.scenes().currentName(), "a");
  EXPECT_TRUE(t.scenes().loaded("b"));
  EXPECT_FALSE(t.scenes().loaded("c"));
}

TEST(SceneManager, EachEffectMovesTheViewsByTheRealScreenWidth) {
  struct Case {
    Effect effect;
    double at;
    double inX, outX, inAlpha, outAlpha;
  };
  // A screen of 960 x 1024 pixels is 960 units wide.
  const Case cases[] = {
      {Effect::slideFromRight, 250, 480, 0, 1, 1}, {Effect::slideFromLeft, 250, -480, 0, 1, 1},
      {Effect::slideLeft, 250, 480, -480, 1, 1},   {Effect::slideRight, 250, -480, 480, 1, 1},
      {Effect::fade, 125, 0, 0, 0, 0.5},           {Effect::fade, 375, 0, 0, 0.5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.effect));
    Recorder t(960);
    t.scenes().gotoScene("a", Effect::fade, 0);
    t.runtime.advanceTo(100);
    t.scenes().gotoScene("b", c.effect);
    t.runtime.advanceTo(100 + c.at);
    const auto& in = t.scenes().find("b")->view();
    const auto& out = t.scenes().find("a")->view();
    EXPECT_NEAR(in.x(), c.inX, 1e-6);
    EXPECT_NEAR(out.x(), c.outX, 1e-6);
    EXPECT_NEAR(in.alpha(), c.inAlpha, 1e-6);
    EXPECT_NEAR(out.alpha(), c.outAlpha, 1e-6);
    t.runtime.advanceTo(1000);
    EXPECT_EQ(in.x(), 0);
    EXPECT_EQ(in.alpha(), 1);
    EXPECT_EQ(out.x(), 0);  // left as it was, ready for its return
    EXPECT_EQ(out.alpha(), 1);
  }
}

TEST(SceneManager, ARequestDuringATransitionIsCarriedOutAfterItTheLatestWinning) {
  Recorder t;
  t.scenes().gotoScene("a", Effect::fade);
  t.runtime.advanceTo(200);
  t.scenes().gotoScene("c", Effect::fade);
  t.scenes().gotoScene("b", Effect::slideFromRight);
  t.scenes().gotoScene("nowhere", Effect::fade);  // unknown: does not replace the waiting one
  t.runtime.advanceTo(499);
  EXPECT_EQ(t.scenes().currentName(), "a");
  t.runtime.advanceTo(1000);
  EXPECT_EQ(t.drain(),
            (Log{"a:load@0", "a:create@0", "change:a@0", "a:show before@0", "a:show after@500",
                 "b:load@500", "b:create@500", "change:b@500", "a:hide before@500",
                 "b:show before@500", "a:hide after@1000", "b:show after@1000"}));
  EXPECT_FALSE(t.scenes().loaded("c"));
}

TEST(SceneManager, AnUnknownNameWritesOneDiagnosticAndChangesNothing) {
  Recorder t;
  t.scenes().gotoScene("a", Effect::fade);
  t.runtime.advanceTo(1000);
  t.drain();
  t.scenes().gotoScene("nowhere/at/all", Effect::slideFromRight);
  ASSERT_EQ(t.console.diagnostics().size(), 1u);
  EXPECT_NE(t.console.diagnostics()[0].find("nowhere/at/all"), std::string::npos);
  EXPECT_FALSE(t.scenes().transitioning());
  EXPECT_EQ(t.scenes().currentName(), "a");
  t.runtime.advanceTo(2000);
  EXPECT_TRUE(t.events.empty());
}

TEST(SceneManager, DuringATransitionTouchesReachOnlyTheIncomingScene) {
  Recorder t;
  t.scenes().gotoScene("a", Effect::fade, 0);
  t.runtime.advanceTo(100);
  auto& in = t.runtime.input();
  in.touchBegan(1, {100, 500});
  EXPECT_EQ(t.touches, (Log{"a:0"}));

  t.scenes().gotoScene("b", Effect::slideFromRight);  // the running touch is taken away
  EXPECT_EQ(t.touches, (Log{"a:0", "a:3"}));
  t.touches.clear();
  t.runtime.advanceTo(350);  // b covers x >= 384, a still shows at the left
  t.tap({100, 500});
  EXPECT_TRUE(t.touches.empty());
  t.tap({600, 500});
  EXPECT_EQ(t.touches, (Log{"b:0", "b:2"}));
  t.runtime.advanceTo(1000);
  t.scenes().gotoScene("a", Effect::fade);
  t.runtime.advanceTo(2000);
  t.touches.clear();
  t.tap({100, 500});  // back on screen, a takes touches again
  EXPECT_EQ(t.touches, (Log{"a:0", "a:2"}));
}

TEST(SceneManager, AViewKeepsItsScrollPositionWhileOffScreen) {
  testing_support::TestRuntime t;
  std::shared_ptr<platform::ScrollView> list;
  struct Listed : Scene {};
  t.runtime.scenes().registerScene("list", {{}, [&] {
                                              auto s = std::make_unique<Listed>();
                                              platform::ScrollView::Options o;
                                              list = t.runtime.display().newScrollView(o);
                                              auto page = platform::RectShape::make(768, 3000);
                                              page->setAnchor(0, 0);
                                              list->insert(page);
                                              s->view().insert(list);
                                              return s;
                                            }});
  t.runtime.scenes().registerScene("other", {{}, [] { return std::make_unique<Listed>(); }});
  t.runtime.scenes().gotoScene("list", Effect::fade);
  t.runtime.advanceTo(1000);
  list->scrollToOffset(-777);
  t.runtime.scenes().gotoScene("other", Effect::slideFromRight);
  t.runtime.advanceTo(2000);
  EXPECT_EQ(list->parent(), &t.runtime.scenes().find("list")->view());
  t.runtime.scenes().gotoScene("list", Effect::slideFromLeft);
  t.runtime.advanceTo(3000);
  EXPECT_EQ(list->contentOffset(), -777);
}
