#include "platform/services/LocalRewardedVideoService.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/Runtime.h"

namespace platform {

namespace {

const char* kindName(RewardedEvent::Kind kind) {
  using K = RewardedEvent::Kind;
  switch (kind) {
    case K::initialised:
      return "initialised";
    case K::loaded:
      return "loaded";
    case K::displayed:
      return "displayed";
    case K::playbackBegan:
      return "playbackBegan";
    case K::hidden:
      return "hidden";
    case K::playbackEnded:
      return "playbackEnded";
    case K::clicked:
      return "clicked";
    case K::failedToLoad:
      return "failedToLoad";
    case K::declinedToView:
      return "declinedToView";
    case K::rewardValidated:
      return "rewardValidated";
    case K::validationQuotaExceeded:
      return "validationQuotaExceeded";
    case K::validationFailed:
      return "validationFailed";
    case K::validationRejected:
      return "validationRejected";
  }
  return "unknown";
}

constexpr const char* adType = "REWARDED";

std::string countdownText(double remainingMs) {
  return "Video ends in " + std::to_string(static_cast<long>(std::ceil(remainingMs / 1000))) + " s";
}

}  // namespace

LocalRewardedVideoService::LocalRewardedVideoService() : log_(&std::clog) {}

void LocalRewardedVideoService::bind(Runtime& runtime) {
  runtime_ = &runtime;
  const Settings& s = runtime.settings();
  delayMs_ = simulationTime(s, simulationDelaySetting, defaultDelayMs);
  durationMs_ = simulationTime(s, videoDurationSetting, defaultDurationMs);
  rewardAmount_ = simulationSetting(s, rewardAmountSetting, defaultRewardAmount);
  if (s.has(rewardCurrencySetting)) {
    rewardCurrency_ = s.string(rewardCurrencySetting).value_or(defaultRewardCurrency);
  }
}

bool LocalRewardedVideoService::bound(const char* call) const {
  if (runtime_) return true;
  std::cerr << "rewarded-video: " << call << " before bind(); ignored" << std::endl;
  return false;
}

void LocalRewardedVideoService::log(const std::string& line) const {
  if (verbose_) *log_ << "rewarded-video: " << line << std::endl;
}

// The key only identifies the account to a real service; the simulation has no use for it
// and, above all, never writes it anywhere.
void LocalRewardedVideoService::init(const std::string& /*key*/, bool verbose, Listener listener) {
  verbose_ = verbose;
  log("init");
  if (!bound("init")) return;
  listener_ = std::move(listener);
  emitLater(RewardedEvent::Kind::initialised, delayMs_);
}

void LocalRewardedVideoService::load() {
  log("load");
  if (!bound("load")) return;
  runtime_->loop().after(delayMs_, [this] {
    ++videosLoaded_;
    emitLater(RewardedEvent::Kind::loaded);
  });
}

void LocalRewardedVideoService::show() {
  log("show");
  if (!bound("show")) return;
  if (videosLoaded_ == 0 || playing()) {
    emitLater(RewardedEvent::Kind::failedToLoad);
    return;
  }
  --videosLoaded_;
  // The overlay opens from the loop: the caller may be inside a touch handler, and the
  // overlay takes the running touches away.
  runtime_->loop().post([this] { startPlayback(); });
}

void LocalRewardedVideoService::startPlayback() {
  overlay_ = SimulatedOverlay::open(*runtime_, "Rewarded video (test)", [this] { decline(); });
  playbackStart_ = runtime_->loop().now();
  ticksShown_ = 0;
  emitLater(RewardedEvent::Kind::displayed);
  emitLater(RewardedEvent::Kind::playbackBegan);
  tick();
}

// Wakes once a second on a grid fixed at the start, then at the end. The due times are whole
// seconds after the start, never a difference of two clock readings: such a difference can come
// out a hair above zero, and a timer due a hair from now is due now, again and again.
void LocalRewardedVideoService::tick() {
  const Millis elapsed = static_cast<double>(ticksShown_) * 1000;
  if (elapsed >= durationMs_) {
    finishPlayback();
    return;
  }
  overlay_->setDetail(countdownText(durationMs_ - elapsed));
  ++ticksShown_;
  const Millis next = std::min(static_cast<double>(ticksShown_) * 1000, durationMs_);
  tickTimer_ = runtime_->loop().at(playbackStart_ + next, [this] { tick(); });
}

void LocalRewardedVideoService::finishPlayback() {
  tickTimer_ = 0;
  emitLater(RewardedEvent::Kind::playbackEnded);
  RewardedEvent reward;
  reward.kind = RewardedEvent::Kind::rewardValidated;
  reward.adType = adType;
  reward.amount = rewardAmount_;
  reward.currency = rewardCurrency_;
  emitLater(reward);
  // The overlay goes just before `hidden` is told, after the reward.
  runtime_->loop().post([this] {
    if (overlay_) overlay_->close();
    overlay_.reset();
    emitLater(RewardedEvent::Kind::hidden);
  });
}

void LocalRewardedVideoService::decline() {
  if (tickTimer_) runtime_->loop().cancel(tickTimer_);
  tickTimer_ = 0;
  // The overlay has already closed itself; it is dropped from the loop, outside its own
  // touch handler.
  runtime_->loop().post([this] { overlay_.reset(); });
  emitLater(RewardedEvent::Kind::declinedToView);
  emitLater(RewardedEvent::Kind::hidden);
}

void LocalRewardedVideoService::emitLater(RewardedEvent::Kind kind, double delay) {
  RewardedEvent e;
  e.kind = kind;
  e.adType = adType;
  emitLater(std::move(e), delay);
}

void LocalRewardedVideoService::emitLater(RewardedEvent event, double delay) {
  runtime_->loop().after(delay, [this, event = std::move(event)] {
    log(std::string("event ") + kindName(event.kind));
    if (listener_) listener_(event);
  });
}

}  // namespace platform
