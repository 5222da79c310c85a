#pragma once

#include <memory>
#include <string>

#include "app/shared/AppContext.h"
#include "platform/display/Shapes.h"
#include "platform/services/AdService.h"
#include "platform/widget/ImageButton.h"

namespace app {

// The points screen's side of the rewarded-video service: the two buttons' taps become service
// calls, and the service's events become button states, the status line, console lines and,
// with a validated reward, an alert, the restart note, the points raised and the profile saved.
// It keeps working while another screen is shown, for as long as the screen exists.
class RewardedVideoFlow : public std::enable_shared_from_this<RewardedVideoFlow> {
 public:
  static constexpr const char* loadName = "button1";
  static constexpr const char* showName = "button2";
  static constexpr const char* consolePrefix = "RewardedVideo: ";

  struct Elements {
    std::shared_ptr<platform::TextObject> figure;
    std::shared_ptr<platform::TextObject> restartNote;
    std::shared_ptr<platform::TextObject> status;
    std::shared_ptr<platform::ImageButton> load;
    std::shared_ptr<platform::ImageButton> show;
  };

  RewardedVideoFlow(AppContext& ctx, Elements elements) : ctx_(ctx), e_(std::move(elements)) {}

  // Initialises the service with the flow's listener when the key is set; without a key
  // start-up has already said why the videos are off.
  void start();
  // A release on one of the two buttons, told apart by name.
  void tapped(const std::string& buttonName);
  void handle(const platform::RewardedEvent& event);

 private:
  void readyToLoad();
  void reward(double amount, const std::string& currency);
  void log(const std::string& text) { ctx_.print(consolePrefix + text); }

  AppContext& ctx_;
  Elements e_;
};

}  // namespace app
