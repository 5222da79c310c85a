/*
 * Shows one picture and leaves it once, for the menu or the welcome tour. The picture goes up
 * transparent while touches already count; once the scene is fully shown, the fade and the 5 s
 * timer start. Timer and finished touch both end in decide, where decided_ lets only the first
 * through and the profile's welcome flag picks the target. Leaving the scene stops whichever of
 * the two is still waiting.
 */
#include "app/aa/Splash.h"

#include <memory>
#include <optional>

#include "platform/Runtime.h"

namespace app {

namespace {

constexpr const char* sceneName = "aa";
constexpr const char* imagePath = "orvanta.jpg";
constexpr const char* tourScene = "welcomeScreen/screen_first";
constexpr const char* menuScene = "menu";
constexpr platform::Millis waitMs = 5000;
constexpr platform::Millis fadeInMs = 700;
constexpr platform::Millis moveMs = 500;

enum class Trigger { timer, touch };

class SplashScene : public platform::Scene {
 public:
  explicit SplashScene(AppContext& ctx) : ctx_(ctx) {}

  void create() override {
    platform::Runtime& rt = ctx_.runtime;
    image_ = rt.display().newImage(imagePath);
    image_->setPosition(384, 512);
    image_->setScale(1.4, 1.9);
    image_->setAlpha(0);
    view().insert(image_);
    // Registered here and not in show, so that a touch counts while the splash is still coming in.
    listener_ = rt.input().addScreenListener([this](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::ended) decide(Trigger::touch);
    });
  }

  void show(platform::Phase phase) override {
    // A touch during the fade into the splash may already have decided; the move it asked
    // for follows this call, so nothing may start now.
    if (phase != platform::Phase::after || decided_) return;
    platform::Runtime& rt = ctx_.runtime;
    timer_ = rt.loop().after(waitMs, [this] {
      // The timer has fired, so its id is dropped and stopListening will not cancel a spent one.
      timer_.reset();
      decide(Trigger::timer);
    });
    rt.tweens().alphaTo(image_, 1, fadeInMs);
  }

  void hide(platform::Phase phase) override {
    if (phase == platform::Phase::before) stopListening();
  }

  void destroy() override {
    stopListening();
    if (image_) image_->removeSelf();
    image_.reset();
  }

 private:
  // Runs from both hide and destroy; the resets leave the second call nothing to do.
  void stopListening() {
    platform::Runtime& rt = ctx_.runtime;
    if (timer_) rt.loop().cancel(*timer_);
    timer_.reset();
    if (listener_) rt.input().removeScreenListener(*listener_);
    listener_.reset();
  }

  void decide(Trigger trigger) {
    if (decided_) return;
    decided_ = true;
    platform::SceneManager& scenes = ctx_.runtime.scenes();
    if (ctx_.user.flag(UserProfile::welcomeFlag)) {
      scenes.gotoScene(menuScene, platform::Effect::slideFromRight, moveMs);
      return;
    }
    // Set before saveUser, so that the saved profile sends the next run straight to the menu.
    ctx_.user.setFlag(UserProfile::welcomeFlag, true);
    ctx_.print("saved");
    ctx_.saveUser();
    scenes.gotoScene(
        tourScene,
        trigger == Trigger::timer ? platform::Effect::slideFromRight : platform::Effect::fade,
        moveMs);
  }

  AppContext& ctx_;
  std::shared_ptr<platform::ImageObject> image_;
  std::optional<platform::TimerId> timer_;
  std::optional<platform::TouchDispatcher::ListenerId> listener_;
  bool decided_ = false;
};

}  // namespace

SceneDef splashSceneDef() {
  SceneDef def;
  def.name = sceneName;
  def.kind = "splash";
  // Reloads the profile, as decide depends on its welcome flag.
  def.firstLoad = [](AppContext& ctx) { ctx.reloadUser(); };
  def.make = [](AppContext& ctx) -> std::unique_ptr<platform::Scene> {
    return std::make_unique<SplashScene>(ctx);
  };
  // Position and scale repeat the numbers used in create, so the two places must change together.
  def.describe = [] {
    return nlohmann::ordered_json{
        {"kind", "splash"},
        {"backTarget", nullptr},
        {"targets", {tourScene, menuScene}},
        {"reloadsProfile", true},
        {"image", {{"path", imagePath}, {"x", 384}, {"y", 512}, {"xScale", 1.4}, {"yScale", 1.9}}},
        {"waitMs", static_cast<int>(waitMs)},
        {"fadeInMs", static_cast<int>(fadeInMs)}};
  };
  def.imagePaths = [] { return std::vector<std::string>{imagePath}; };
  return def;
}

}  // namespace app
