/*
 * Builds the background, bars, back button and scroll area that surround a screen's content.
 * make() creates and places the pieces, and insertChrome() later puts all but the scroll view into
 * a group. The caller inserts the scroll view itself, which lets it choose where that falls in the
 * drawing order. Real screen edges place the top bar, back button and scroll area, while the
 * canvas size gives the widths.
 */
#include "app/shared/ScreenFrame.h"

namespace app {

namespace {

constexpr double barHeight = 140;
constexpr double fixedBarHeight = 170;
constexpr double fixedBarCentreY = 1130;
// Centred on a canvas 1024 high, the background gains 675 at each end and covers y from -675 to
// 1699, so taller screens show no gap.
constexpr double backgroundExtraHeight = 1350;
constexpr double backSize = 80;

}  // namespace

ScreenFrame ScreenFrame::make(AppContext& ctx, const FrameOptions& options) {
  platform::Runtime& rt = ctx.runtime;
  platform::Display& display = rt.display();
  const platform::ScreenMetrics& screen = rt.screen();
  const double left = screen.left;
  const double top = screen.top;
  const double height = screen.height;

  // One chapter menu takes the canvas size from the start-up values; they hold the same
  // numbers as the display's.
  const double canvasWidth =
      options.fromStartupValues ? ctx.startup._x : platform::ScreenMetrics::contentWidth;
  const double canvasHeight =
      options.fromStartupValues ? ctx.startup._y : platform::ScreenMetrics::contentHeight;

  ScreenFrame frame;
  frame.background = display.newRect(canvasWidth, canvasHeight + backgroundExtraHeight);
  frame.background->setFill({1, 1, 1, 1});
  frame.background->setPosition(canvasWidth / 2, canvasHeight / 2);

  frame.topBar = display.newRect(canvasWidth, barHeight);
  frame.topBar->setFill(barColor);
  frame.topBar->setAnchor(0, 0);
  frame.topBar->setPosition(left, top);

  if (options.fixedBottomBar) {
    frame.bottomBar = display.newRect(canvasWidth, fixedBarHeight);
    frame.bottomBar->setPosition(canvasWidth / 2, fixedBarCentreY);
  } else {
    frame.bottomBar = display.newRect(canvasWidth, barHeight);
    frame.bottomBar->setAnchor(1, 1);
    // Mirrors the top-left corner: with left 0 and top -100 the bar's bottom edge lies at 1024 +
    // 100 = 1124.
    frame.bottomBar->setPosition(canvasWidth - left, canvasHeight - top);
  }
  frame.bottomBar->setFill(barColor);

  if (options.backTarget) {
    platform::ImageButton::Options back;
    back.name = "back";
    back.width = backSize;
    back.height = backSize;
    back.normalImage = "bg/back.png";
    back.pressedImage = "bg/backP.png";
    frame.backButton = display.newButton(back);
    frame.backButton->setAnchor(0, 0);
    frame.backButton->setPosition(left + 20, top + 30);
    // The target is copied because the options may be gone by the time of a release; the runtime
    // is held by reference and must outlive the button.
    frame.backButton->onRelease([&rt, target = *options.backTarget](platform::ImageButton&) {
      rt.scenes().gotoScene(target, platform::Effect::slideFromLeft, 500);
    });
  }

  if (options.scrollArea) {
    platform::ScrollView::Options area;
    area.left = options.scrollArea->left;
    area.top = top + barHeight;
    area.width = canvasWidth;
    // Both bars count as 140 here, even with the fixed one: a height of 1224 leaves 944.
    area.height = height - 2 * barHeight;
    area.topPadding = options.scrollArea->topPadding;
    area.bottomPadding = options.scrollArea->bottomPadding;
    area.friction = options.scrollArea->friction;
    area.bounce = options.scrollArea->bounce;
    area.revealTopTouchable = options.revealTopEntry;
    frame.scrollView = display.newScrollView(area);
  }
  return frame;
}

void ScreenFrame::insertChrome(platform::Group& view, bool bottomFirst) const {
  view.insert(background);
  if (bottomFirst) {
    view.insert(bottomBar);
    view.insert(topBar);
  } else {
    view.insert(topBar);
    view.insert(bottomBar);
  }
  // Inserted after the top bar, which it overlaps and would otherwise be hidden by.
  if (backButton) view.insert(backButton);
}

}  // namespace app
