/*
 * Carries a locked entry from its icon to its purchase. A tap opens the target if the flag is set
 * and otherwise asks; the answer arrives later in reply, which checks the points again before it
 * takes any.
 */
#include "app/shared/LockedEntry.h"

namespace app {

namespace {

constexpr const char* tapLineText = "Transaction is being proceeding";

}  // namespace

// The constructor is private, which rules out make_shared, and a shared_ptr must own the object
// for weak_from_this in tap to work.
std::shared_ptr<LockedEntryControl> LockedEntryControl::make(AppContext& ctx, LockedEntry lock,
                                                             std::optional<std::string> targetScene,
                                                             platform::Vec2 firstLineCentre,
                                                             double firstLineWidth,
                                                             double entryCentreY, Parts parts) {
  std::shared_ptr<LockedEntryControl> control(
      new LockedEntryControl(ctx, std::move(lock), std::move(targetScene), std::move(parts)));
  auto& icon = control->icon_;
  icon = ctx.runtime.display().newImage("lock.png");
  icon->setScale(0.5, 0.5);
  icon->setPosition(firstLineCentre.x + firstLineWidth * control->lock_.iconFactor, entryCentreY);
  if (ctx.user.flag(control->lock_.flag)) {
    icon->setAlpha(0);
    ctx.print("lock is invisible");
  }
  return control;
}

void LockedEntryControl::touchEvent() {
  if (lock_.tapLine == TapLine::everyEvent) ctx_.print(tapLineText);
}

void LockedEntryControl::tap() {
  if (lock_.tapLine == TapLine::yes) ctx_.print(tapLineText);
  if (ctx_.user.flag(lock_.flag)) {
    ctx_.print("it is unlocked");
    if (target_) {
      ctx_.runtime.scenes().gotoScene(*target_, platform::Effect::slideFromRight, 500);
    }
    return;
  }
  ctx_.print("Srry, it is locked");
  // The question can outlast the menu, so the callback holds the control weakly and an answer
  // after its destruction does nothing.
  std::weak_ptr<LockedEntryControl> weak = weak_from_this();
  ctx_.runtime.alerts().show(
      {"Question Bank",
       "Are you sure you want to unlock this content for " + formatPoints(lock_.cost) + " points??",
       {"Yes", "Cancel"}},
      [weak](std::optional<int> button) {
        if (auto self = weak.lock()) self->reply(button);
      });
}

void LockedEntryControl::reply(std::optional<int> button) {
  // Button 1 is "Yes"; "Cancel" and an empty answer both differ from 1 and end here.
  if (button != 1) return;
  const double points = ctx_.user.points();
  if (points < lock_.cost) {
    ctx_.print("Not enough points");
    if (parts_.note) parts_.note->showThenFade();
    return;
  }
  ctx_.print("Enough points, you are unlocking the content");
  const double left = points - lock_.cost;
  // The flag is set only once the new total is accepted, and the save follows both, so payment and
  // unlocking are stored together. With 750 points and a cost of 700, 50 stay; exactly 700 also
  // buys.
  if (!ctx_.setPoints(left)) return;
  if (parts_.pointsLabel) parts_.pointsLabel->setText(pointsText(left));
  ctx_.user.setFlag(lock_.flag, true);
  ctx_.saveUser();
  icon_->setAlpha(0);
}

}  // namespace app
