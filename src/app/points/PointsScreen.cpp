/*
 * Puts together the points screen and describes it to the scene registry through a SceneDef.
 * create builds the texts and the two buttons, hands the ones that change to a RewardedVideoFlow,
 * and starts that flow last. From then on taps go from the buttons to the flow, and the flow
 * updates the elements as service events arrive. The scene holds the lasting reference to the flow
 * and drops it in destroy.
 */
#include "app/points/PointsScreen.h"

#include <memory>

#include "app/points/RewardedVideoFlow.h"
#include "app/shared/Fonts.h"
#include "app/shared/ScreenFrame.h"
#include "platform/Runtime.h"

namespace app {

namespace {

constexpr const char* sceneName = "points";
constexpr const char* backTarget = "menu";
constexpr platform::Color pink{1, 0.15, 0.8, 1};
constexpr platform::Color black{0, 0, 0, 1};

class PointsScene : public platform::Scene {
 public:
  explicit PointsScene(AppContext& ctx) : ctx_(ctx) {}

  void create() override {
    platform::Display& display = ctx_.runtime.display();
    const platform::ScreenMetrics& m = ctx_.runtime.screen();
    const double top = m.top;
    const double height = m.height;

    ScreenFrame frame = ScreenFrame::make(ctx_, FrameOptions{.backTarget = backTarget,
                                                             .fixedBottomBar = false,
                                                             .scrollArea = std::nullopt,
                                                             .fromStartupValues = false,
                                                             .revealTopEntry = false});

    // Only the elements the flow changes later go in here; the connection note and the
    // instructions stay fixed and remain local.
    RewardedVideoFlow::Elements e;
    e.figure = display.newText(pointsText(ctx_.user.points()), captionFont(), 110);
    e.figure->setColor(pink);
    e.figure->setPosition(384, top + 0.28 * height);

    e.restartNote = display.newText(
        "Restart your app to see the new points in different scenes !! ", captionFont(), 30);
    e.restartNote->setColor(pink);
    e.restartNote->setPosition(384, 0.5 * height);
    // Starts out invisible. The flow sets alpha to 1 when a reward is granted and then fades the
    // note out again.
    e.restartNote->setAlpha(0);

    // The tops are 0.12 of the height apart and each button is 150 high, so the two are clear of
    // each other from a height of 1250 upwards.
    e.load = videoButton(RewardedVideoFlow::loadName, "Load video", top + 0.35 * height);
    e.show = videoButton(RewardedVideoFlow::showName, "Show video", top + 0.47 * height);

    const double noteY = 0.7 * height;
    auto connection = display.newText("NOTE: Good connection is required for this feature",
                                      captionFont(), 40, 700);
    connection->setColor(black);
    connection->setPosition(384, noteY);

    e.status = display.newText("STATUS:", captionFont(), 40);
    e.status->setColor(black);
    // Anchored at its left edge, so the line keeps its start when the flow swaps in a longer or
    // shorter status.
    e.status->setAnchor(0, 0.5);
    e.status->setPosition(0.05 * m.width, noteY - 100);

    auto instructions = display.newText(
        "Click on load video to load video and when it is loaded, click on show video",
        captionFont(), 35, 700);
    instructions->setColor(black);
    instructions->setPosition(384, top + 0.15 * height);

    view().insert(frame.background);
    view().insert(frame.topBar);
    view().insert(frame.bottomBar);
    view().insert(e.figure);
    view().insert(e.restartNote);
    view().insert(e.load);
    view().insert(e.show);
    view().insert(frame.backButton);
    view().insert(connection);
    view().insert(e.status);
    view().insert(instructions);

    // The flow must be owned by a shared_ptr, because start takes weak_from_this, which would be
    // empty otherwise. It receives a copy of the element pointers, so e can still be used below.
    flow_ = std::make_shared<RewardedVideoFlow>(ctx_, e);
    // The flow owns the buttons and the buttons keep this handler. Capturing the flow strongly
    // would close a cycle and keep all of them alive after destroy.
    std::weak_ptr<RewardedVideoFlow> flow = flow_;
    auto onRelease = [flow](platform::ImageButton& b) {
      if (auto f = flow.lock()) f->tapped(b.name());
    };
    e.load->onRelease(onRelease);
    e.show->onRelease(onRelease);
    // Last, so that every element the service's events change exists.
    flow_->start();
  }

  // After this the weak references in the button handler and the service listener no longer lock,
  // so late events are ignored.
  void destroy() override { flow_.reset(); }

 private:
  // Both buttons share this look. The name matters beyond display, since the flow's tapped
  // compares it to tell load from show. With the anchor at the top left, a button covers x from
  // 155 to 605 and y from top to top + 150.
  std::shared_ptr<platform::ImageButton> videoButton(const char* name, const char* label,
                                                     double top) {
    platform::ImageButton::Options o;
    o.name = name;
    o.width = 450;
    o.height = 150;
    o.normalImage = "bg/button.jpg";
    o.pressedImage = "bg/buttonP.jpg";
    o.label = label;
    o.labelFont = captionFont();
    o.labelSize = 45;
    o.labelColor = {1, 1, 1, 1};
    o.labelPressedColor = {1, 0.9, 1, 1};
    auto b = ctx_.runtime.display().newButton(o);
    b->setAnchor(0, 0);
    b->setPosition(155, top);
    return b;
  }

  AppContext& ctx_;
  std::shared_ptr<RewardedVideoFlow> flow_;
};

}  // namespace

SceneDef pointsSceneDef() {
  SceneDef def;
  def.name = sceneName;
  def.kind = "points";
  def.firstLoad = [](AppContext& ctx) { ctx.reloadUser(); };
  def.make = [](AppContext& ctx) -> std::unique_ptr<platform::Scene> {
    return std::make_unique<PointsScene>(ctx);
  };
  // The button labels are repeated here as literals, so a label changed in create has to be
  // changed here too; the names come from the shared constants.
  def.describe = [] {
    return nlohmann::ordered_json{
        {"kind", "points"},
        {"backTarget", backTarget},
        {"targets", {backTarget}},
        {"reloadsProfile", true},
        {"buttons",
         {{{"name", RewardedVideoFlow::loadName}, {"label", "Load video"}},
          {{"name", RewardedVideoFlow::showName}, {"label", "Show video"}}}}};
  };
  def.imagePaths = [] {
    return std::vector<std::string>{"bg/back.png", "bg/backP.png", "bg/button.jpg",
                                    "bg/buttonP.jpg"};
  };
  return def;
}

}  // namespace app
