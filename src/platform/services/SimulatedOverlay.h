#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Group.h"
#include "platform/display/Shapes.h"
#include "platform/services/Settings.h"

namespace platform {

class Runtime;
class TouchDispatcher;

// What the local ad simulations put over the app: a dark layer covering the whole real screen,
// a title, and a control reading exactly "Close". Lives in the runtime's overlay layer, and is
// a modal layer of the touch dispatcher, from open() until close().
class SimulatedOverlay {
 public:
  using CloseHandler = std::function<void()>;

  // Puts the overlay on top of everything on screen and takes every running touch away.
  static std::shared_ptr<SimulatedOverlay> open(Runtime& runtime, const std::string& title,
                                                CloseHandler onClose);

  void setDetail(const std::string& text);
  // Removes the overlay; harmless when already closed.
  void close();
  bool isOpen() const { return root_ && root_->parent() != nullptr; }

  const std::shared_ptr<Group>& root() const { return root_; }

 private:
  SimulatedOverlay() = default;
  TouchDispatcher* input_ = nullptr;
  std::shared_ptr<Group> root_;
  std::shared_ptr<TextObject> detail_;
  CloseHandler onClose_;
};

// The settings the local simulations read; an app that runs them reads these names as well.
inline constexpr const char* simulationDelaySetting = "adSimulation.delayMs";
inline constexpr const char* videoDurationSetting = "rewardedVideo.durationMs";
inline constexpr const char* rewardAmountSetting = "rewardedVideo.rewardAmount";
inline constexpr const char* rewardCurrencySetting = "rewardedVideo.rewardCurrency";
inline constexpr std::array<const char*, 4> simulationSettings = {
    simulationDelaySetting, videoDurationSetting, rewardAmountSetting, rewardCurrencySetting};

// A number from the settings, or the fallback when the setting is absent (silently) or
// ill-typed (the settings write their one line). Never negative.
double simulationSetting(const Settings& settings, const std::string& name, double fallback);

// The longest delay or playback the simulations accept, in ms: an hour.
inline constexpr double maxSimulatedMs = 3'600'000;
// As simulationSetting for a time in ms; a time above maxSimulatedMs is malformed too.
double simulationTime(const Settings& settings, const std::string& name, double fallback);

}  // namespace platform
