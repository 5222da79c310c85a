/*
 * Turns a table of four rows into the scenes of the welcome tour. Each row is copied into the
 * closures of its scene definition, which make the scene, describe it as JSON and list its images,
 * so they need nothing of the table afterwards. A created scene places its picture and either a
 * start button or two arrows; a touch on one of these goes through a shared handler to act(),
 * which picks the move and passes it to the scene manager. The description and the image list
 * repeat the choice create() makes by startButton, so the three must change together.
 */
#include "app/welcomeScreen/WelcomeTour.h"

#include <memory>

#include "app/shared/Fonts.h"
#include "platform/Runtime.h"

namespace app {

namespace {

using platform::Effect;

constexpr const char* startImage = "welcomeScreen/screen_first_btn.png";
constexpr const char* startImagePressed = "welcomeScreen/screen_first_btn_over.png";
constexpr const char* arrowImage = "welcomeScreen/btn_next.png";
constexpr const char* arrowImagePressed = "welcomeScreen/btn_next_over.png";
constexpr const char* startLabel = "Get Started with Question Bank!";
// act() tells the controls apart by these names alone: backName means back, anything else means
// next.
constexpr const char* startName = "start";
constexpr const char* nextName = "next";
constexpr const char* backName = "back";
constexpr platform::Millis moveMs = 500;

// The switch has no default, so a compiler that warns about unhandled enumerators points out an
// effect that has no name here. At run time such a value gives an empty string.
const char* effectName(Effect e) {
  switch (e) {
    case Effect::fade:
      return "fade";
    case Effect::slideFromRight:
      return "slideFromRight";
    case Effect::slideFromLeft:
      return "slideFromLeft";
    case Effect::slideLeft:
      return "slideLeft";
    case Effect::slideRight:
      return "slideRight";
  }
  return "";
}

// A plain TourMove such as nextTarget converts to a filled optional, so it never gives null; only
// an empty optional does.
nlohmann::ordered_json moveJson(const std::optional<TourMove>& m) {
  if (!m) return nullptr;
  return nlohmann::ordered_json{{"scene", m->scene}, {"effect", effectName(m->effect)}};
}

class WelcomeScene : public platform::Scene {
 public:
  WelcomeScene(AppContext& ctx, WelcomeScreen screen) : ctx_(ctx), screen_(std::move(screen)) {}

  void create() override {
    platform::Display& display = ctx_.runtime.display();
    const platform::ScreenMetrics& m = ctx_.runtime.screen();

    auto picture = display.newImage(screen_.image);
    picture->setSize(screen_.fullWidth ? m.width : picture->naturalSize().width, m.height);
    picture->setPosition(384, 512);
    // Later insertions are drawn on top, so the picture goes in before the controls.
    view().insert(picture);

    // Shared by every control of the scene. A touch counts only when it ends inside the button, so
    // sliding off before letting go cancels it. The lambda holds a bare `this` and must not be
    // called once the scene is gone.
    auto handler = [this](platform::ImageButton& b, const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::ended && b.containsStage(e.position)) act(b.name());
    };

    if (screen_.startButton) {
      platform::ImageButton::Options o;
      o.name = startName;
      o.width = 480;
      o.height = 100;
      o.normalImage = startImage;
      o.pressedImage = startImagePressed;
      o.label = startLabel;
      o.labelFont = systemFont();
      o.labelSize = 32;
      o.labelColor = {1, 1, 1, 1};
      o.labelPressedColor = {1, 0.8, 1, 1};
      auto start = display.newButton(o);
      start->setPosition(394, 512);
      start->onEvent(handler);
      view().insert(start);
      // A start screen gets no arrows, so its arrowRise and back fields have no effect here.
      return;
    }

    // y grows downwards. On a screen 768 wide and 1024 high, a rise of 0.2 gives y = 512 + 204.8 =
    // 716.8, and dx is 46.08, which puts the arrows at x = 430.08 and 337.92.
    const double y = 512 + screen_.arrowRise * m.height;
    const double dx = 0.06 * m.width;
    auto next = display.newButton(arrowOptions(nextName));
    next->setPosition(384 + dx, y);
    next->onEvent(handler);
    view().insert(next);

    auto back = display.newButton(arrowOptions(backName));
    back->setPosition(384 - dx, y);
    // Both arrows use the same image, so the back one is turned half round.
    back->setRotation(180);
    back->onEvent(handler);
    if (!screen_.backEnabled) {
      back->setAlpha(0.5);
      back->setEnabled(false);
    }
    view().insert(back);
  }

 private:
  static platform::ImageButton::Options arrowOptions(const char* name) {
    platform::ImageButton::Options o;
    o.name = name;
    o.width = 80;
    o.height = 100;
    o.normalImage = arrowImage;
    o.pressedImage = arrowImagePressed;
    return o;
  }

  // The back move is checked against backEnabled here as well as on the button, so a disabled back
  // arrow leads nowhere even if its event arrives. The start button takes the same path as the
  // next arrow.
  void act(const std::string& control) {
    const std::optional<TourMove> move =
        control == backName ? (screen_.backEnabled ? screen_.backTarget : std::nullopt)
                            : std::optional<TourMove>(screen_.nextTarget);
    if (move) ctx_.runtime.scenes().gotoScene(move->scene, move->effect, moveMs);
  }

  AppContext& ctx_;
  WelcomeScreen screen_;
};

}  // namespace

std::vector<WelcomeScreen> welcomeScreens() {
  const std::string first = "welcomeScreen/screen_first";
  const std::string second = "welcomeScreen/screen_second";
  const std::string third = "welcomeScreen/screen_third";
  const std::string fourth = "welcomeScreen/screen_fourth";
  const std::optional<TourMove> none;
  std::vector<WelcomeScreen> screens;
  // One row each, filled field by field: GCC 12 at -O3 sees an uninitialised string where an
  // initializer list of these aggregates is copied.
  auto row = [&screens](std::string scene, std::string image, bool fullWidth, bool startButton,
                        double arrowRise, TourMove next, std::optional<TourMove> back,
                        bool backEnabled) {
    // The reference holds only until the next emplace_back, which may move the vector's storage;
    // it is not kept beyond this call.
    WelcomeScreen& s = screens.emplace_back();
    s.sceneName = std::move(scene);
    s.image = std::move(image);
    s.fullWidth = fullWidth;
    s.startButton = startButton;
    s.arrowRise = arrowRise;
    s.nextTarget = std::move(next);
    s.backTarget = std::move(back);
    s.backEnabled = backEnabled;
  };
  // clang-format off
  //  scene   image                              fullWidth startButton arrowRise nextTarget                        backTarget                            backEnabled
  row(first,  "welcomeScreen/screen_first.png",  false,    true,       0,        {second, Effect::slideFromRight}, none,                                 false);
  row(second, "welcomeScreen/screen_second.png", true,     false,      0.2,      {third, Effect::slideLeft},       none,                                 false);
  row(third,  "welcomeScreen/screen_third.png",  true,     false,      0.38,     {fourth, Effect::slideLeft},      TourMove{second, Effect::slideRight}, true);
  // This row leads out of the tour: "menu" is not among these scenes and has to be defined
  // elsewhere.
  row(fourth, "welcomeScreen/screen_fourth.png", true,     false,      0.2,      {"menu", Effect::slideLeft},      TourMove{third, Effect::slideRight},  true);
  // clang-format on
  return screens;
}

std::vector<SceneDef> welcomeSceneDefs() {
  std::vector<SceneDef> defs;
  for (const WelcomeScreen& screen : welcomeScreens()) {
    SceneDef def;
    def.name = screen.sceneName;
    def.kind = "welcome";
    def.make = [screen](AppContext& ctx) -> std::unique_ptr<platform::Scene> {
      return std::make_unique<WelcomeScene>(ctx, screen);
    };
    def.describe = [screen] {
      // The braces make an array, which push_back can then extend. The third screen gives the
      // fourth and then the second; the second screen, with no back move, gives the third alone.
      nlohmann::ordered_json targets = {screen.nextTarget.scene};
      if (screen.backTarget) targets.push_back(screen.backTarget->scene);
      return nlohmann::ordered_json{
          {"kind", "welcome"},
          {"backTarget", nullptr},
          {"targets", targets},
          {"image", screen.image},
          {"fullWidth", screen.fullWidth},
          {"startButton", screen.startButton},
          {"arrowRise", screen.startButton ? nlohmann::ordered_json()
                                           : nlohmann::ordered_json(screen.arrowRise)},
          {"nextTarget", moveJson(screen.nextTarget)},
          {"backArrowTarget", moveJson(screen.backTarget)},
          {"backEnabled", screen.backEnabled}};
    };
    // Must name the images create() uses: the picture and both states of its control.
    def.imagePaths = [screen] {
      if (screen.startButton)
        return std::vector<std::string>{screen.image, startImage, startImagePressed};
      return std::vector<std::string>{screen.image, arrowImage, arrowImagePressed};
    };
    defs.push_back(std::move(def));
  }
  return defs;
}

}  // namespace app
