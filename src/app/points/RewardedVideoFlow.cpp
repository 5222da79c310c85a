#include "app/points/RewardedVideoFlow.h"

#include <cmath>

#include "platform/Runtime.h"

namespace app {

namespace {

constexpr double dimmed = 0.5;
constexpr platform::Millis noteShownMs = 1000;
constexpr platform::Millis noteFadeMs = 500;

void setState(platform::ImageButton& b, bool enabled, double alpha) {
  b.setEnabled(enabled);
  b.setAlpha(alpha);
}

}  // namespace

void RewardedVideoFlow::start() {
  const auto& key = ctx_.settings.sdkKeyRewarded;
  if (!key) return;
  // The service keeps the listener for the rest of the run; the screen may be gone by then.
  std::weak_ptr<RewardedVideoFlow> self = weak_from_this();
  ctx_.runtime.rewarded().init(*key, true, [self](const platform::RewardedEvent& event) {
    if (auto flow = self.lock()) flow->handle(event);
  });
}

void RewardedVideoFlow::tapped(const std::string& buttonName) {
  if (buttonName == loadName) {
    ctx_.print("Button 1 clicked");
    e_.status->setText("STATUS: Video is loading...");
    ctx_.runtime.rewarded().load();
  } else if (buttonName == showName) {
    ctx_.print("Button 2 clicked");
    ctx_.runtime.rewarded().show();
  }
}

void RewardedVideoFlow::readyToLoad() {
  setState(*e_.show, false, dimmed);
  setState(*e_.load, true, 1);
}

void RewardedVideoFlow::handle(const platform::RewardedEvent& event) {
  using Kind = platform::RewardedEvent::Kind;
  const std::string& type = event.adType;
  switch (event.kind) {
    case Kind::initialised:
      log("initialisation succeeded");
      setState(*e_.show, false, dimmed);
      e_.load->setEnabled(true);
      break;
    case Kind::loaded:
      log(type + " ad loaded successfully");
      e_.status->setText("STATUS: Video is ready to display!!");
      setState(*e_.show, true, 1);
      setState(*e_.load, false, dimmed);
      break;
    case Kind::displayed:
    case Kind::playbackBegan:
      log(type + " ad displayed");
      readyToLoad();
      break;
    case Kind::hidden:
    case Kind::playbackEnded:
      log(type + " ad closed");
      readyToLoad();
      break;
    case Kind::declinedToView:
      log("user declined to view " + type + " ad");
      readyToLoad();
      break;
    case Kind::clicked:
      log(type + " ad clicked");
      break;
    case Kind::failedToLoad:
      log(type + " ad failed to load");
      break;
    case Kind::rewardValidated:
      log(type + " ad viewed and reward approved by the server");
      if (!std::isfinite(event.amount)) {
        // Added as reported, a NaN or infinite amount would be saved as null and the
        // student's points lost with it; such a reward is refused and the points stay.
        ctx_.runtime.console().diagnostic("refused a reward whose amount is not a number");
        readyToLoad();
        break;
      }
      // A finite amount can still take the total past the largest number.
      if (!ctx_.setPoints(ctx_.user.points() + event.amount)) {
        readyToLoad();
        break;
      }
      reward(event.amount, event.currency);
      break;
    case Kind::validationQuotaExceeded:
    case Kind::validationFailed:
    case Kind::validationRejected:
      break;
  }
}

void RewardedVideoFlow::reward(double amount, const std::string& currency) {
  platform::Runtime& rt = ctx_.runtime;
  rt.alerts().show(
      {"Note", "Reward of " + formatPoints(amount) + " " + currency + " earned!", {"OK"}},
      [](std::optional<int>) {});

  // Each reward fades the note on its own timer, even when an earlier fade is still pending.
  e_.restartNote->setAlpha(1);
  std::weak_ptr<platform::TextObject> note = e_.restartNote;
  rt.loop().after(noteShownMs, [&rt, note] {
    if (auto n = note.lock()) rt.tweens().alphaTo(n, 0, noteFadeMs);
  });

  readyToLoad();
  e_.figure->setText(pointsText(ctx_.user.points()));
  ctx_.saveUser();
}

}  // namespace app
