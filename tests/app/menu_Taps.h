#pragma once

#include <gtest/gtest.h>

#include <string>

#include "menu_TestScenes.h"

// What a student's finger does on the app's menus, as the road tests write it.
namespace menu_taps {

// A profile with `points` and the given further fields (", \"isSolEnabled\": true").
inline std::string profile(int points, const std::string& moreFields = "") {
  return R"({"points": )" + std::to_string(points) + moreFields + "}";
}

// A tap, then long enough for any slide it starts to end.
inline void tapTextAndSettle(testing_support::AppHarness& app, const std::string& text) {
  app.driver().tapText(text);
  app.driver().wait(600);
}

// The back button of the framed screen on show, menu or page.
inline void tapBack(testing_support::AppHarness& app) {
  platform::Scene* scene = app.runtime().scenes().find(app.scene());
  ASSERT_NE(scene, nullptr);
  const app::ScreenFrame* frame = nullptr;
  if (auto* menu = dynamic_cast<app::MenuScreen*>(scene)) frame = &menu->frame();
  if (auto* page = dynamic_cast<app::PageScreen*>(scene)) frame = &page->frame();
  ASSERT_TRUE(frame && frame->backButton) << app.scene() << " has no back button";
  const platform::Rect r = frame->backButton->stageBounds();
  app.driver().tap(r.x + r.width / 2, r.y + r.height / 2);
}

// Scrolls the menu so that the entry's middle rests in the middle of the list's area: most of
// these lists reach below the bottom bar.
inline void showEntry(const app::MenuScreen& menu, const std::string& name) {
  platform::ScrollView& area = *menu.frame().scrollView;
  const platform::Rect r = menu.entry(name)->button->stageBounds();
  const double inContent = r.y + r.height / 2 - area.stageBounds().y - area.contentOffset();
  area.scrollToOffset(area.options().height / 2 - inContent);
}

// "Yes" in the unlock question that a tap on `caption` raises.
inline void buy(testing_support::AppHarness& app, const std::string& caption) {
  tapTextAndSettle(app, caption);
  ASSERT_TRUE(app.runtime().alerts().open()) << caption << " did not ask";
  app.driver().answerAlert(1);
  app.driver().wait(10);
}

}  // namespace menu_taps
