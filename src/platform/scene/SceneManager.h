#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Group.h"
#include "platform/scene/Scene.h"
#include "platform/time/FrameListener.h"
#include "platform/time/Loop.h"

namespace platform {

class TouchDispatcher;

enum class Effect { fade, slideFromRight, slideFromLeft, slideLeft, slideRight };

// Scenes by name. Going to scene S with effect E over `duration` ms:
//   1. if S's module was never loaded this run, its first-load step runs (once per run);
//   2. if S has no view yet, it is made by its factory and its create runs (once per run);
//   3. the current scene's hide(before), then S's show(before);
//   4. the transition runs for `duration` ms;
//   5. the scene that left runs hide(after), then S runs show(after).
// A request made while a transition runs is kept and carried out as soon as that transition
// has ended and its step-5 calls have run; a later request during the same transition
// replaces an earlier waiting one (the latest intent wins). Touches during a transition go
// to the incoming scene only. A name that was never registered writes one line to stderr and
// changes nothing.
class SceneManager : public FrameListener {
 public:
  struct Registration {
    std::function<void()> firstLoad;                  // may be empty
    std::function<std::unique_ptr<Scene>()> factory;  // required
  };

  SceneManager(Loop& loop, Group& stageScenes, TouchDispatcher& input);
  ~SceneManager() override;

  // Slides move a view by the real screen's width in content units (W).
  void setScreenWidth(double w) { screenWidth_ = w; }
  // Where the line about an unknown scene goes; std::cerr until set (the runtime routes it to
  // the console's diagnostics).
  void setDiagnostics(std::function<void(const std::string&)> sink) {
    diagnostics_ = std::move(sink);
  }

  void registerScene(const std::string& name, Registration r);
  bool registered(const std::string& name) const;
  std::vector<std::string> names() const;  // sorted

  void gotoScene(const std::string& name, Effect effect, Millis duration = 500);

  const std::string& currentName() const { return current_; }
  Scene* current() const;
  Scene* find(const std::string& name) const;  // built scenes only
  bool transitioning() const { return transition_.has_value(); }
  bool loaded(const std::string& name) const;

  // Kept for the app's start-up step; it removes nothing in this system, since a built scene
  // lasts until the app ends.
  void setPurgeOnSceneChange(bool on) { purgeOnSceneChange_ = on; }
  bool purgeOnSceneChange() const { return purgeOnSceneChange_; }

  // Called with the new scene's name when a move begins (step 3); the headless driver prints
  // these.
  void onSceneChange(std::function<void(const std::string&)> cb) { onChange_ = std::move(cb); }
  const std::function<void(const std::string&)>& sceneChangeCallback() const { return onChange_; }

  void onFrame(Millis now) override;
  bool animating() const override { return transitioning(); }

 private:
  struct Entry {
    Registration registration;
    bool loaded = false;
    std::unique_ptr<Scene> scene;
  };
  struct Transition {
    std::string from;
    std::string to;
    Effect effect;
    Millis start;
    Millis duration;
    TimerId endTimer;
  };
  struct Request {
    std::string name;
    Effect effect;
    Millis duration;
  };
  void begin(const Request& r);
  void finish();
  void applyTransition(Millis now);

  Loop& loop_;
  Group& stage_;
  TouchDispatcher& input_;
  std::map<std::string, Entry> scenes_;
  std::string current_;
  std::optional<Transition> transition_;
  std::optional<Request> waiting_;
  bool purgeOnSceneChange_ = false;
  std::function<void(const std::string&)> onChange_;
  std::function<void(const std::string&)> diagnostics_;
  double screenWidth_ = 768;
};

}  // namespace platform
