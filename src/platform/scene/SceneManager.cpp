/*
 * Moves the app between named scenes, one move at a time. gotoScene checks the name, then either
 * parks the request in waiting_ or passes it to begin, which builds the scene if needed, switches
 * current_ and fills transition_. While transition_ is set, onFrame places both views from the
 * clock, until the loop's timer calls finish, which puts the old view away and starts a waiting
 * request.
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <iostream>

#include "platform/input/TouchDispatcher.h"

namespace platform {

SceneManager::SceneManager(Loop& loop, Group& stageScenes, TouchDispatcher& input)
    : loop_(loop), stage_(stageScenes), input_(input) {}

SceneManager::~SceneManager() {
  // The timer's callback captures this, so it must not fire after the manager is gone.
  if (transition_) loop_.cancel(transition_->endTimer);
  for (auto& [name, entry] : scenes_) {
    if (!entry.scene) continue;
    entry.scene->destroy();
    entry.scene->view().removeSelf();
  }
}

void SceneManager::registerScene(const std::string& name, Registration r) {
  // Registering a name again replaces its functions but keeps a scene already built and its loaded
  // flag.
  scenes_[name].registration = std::move(r);
}

bool SceneManager::registered(const std::string& name) const {
  return scenes_.count(name) > 0;
}

std::vector<std::string> SceneManager::names() const {
  std::vector<std::string> out;
  for (const auto& entry : scenes_) out.push_back(entry.first);
  return out;
}

Scene* SceneManager::current() const {
  return find(current_);
}

Scene* SceneManager::find(const std::string& name) const {
  auto it = scenes_.find(name);
  // Null both for an unknown name and for a registered scene that has not been built yet.
  return it == scenes_.end() ? nullptr : it->second.scene.get();
}

bool SceneManager::loaded(const std::string& name) const {
  auto it = scenes_.find(name);
  return it != scenes_.end() && it->second.loaded;
}

void SceneManager::gotoScene(const std::string& name, Effect effect, Millis duration) {
  if (!registered(name) || !scenes_.at(name).registration.factory) {
    const std::string line = "no scene named \"" + name + "\" is registered; staying where we are";
    if (diagnostics_) {
      diagnostics_(line);
    } else {
      std::cerr << line << '\n';
    }
    return;
  }
  const Request request{name, effect, std::max(duration, 0.0)};
  if (transition_) {
    waiting_ = request;
    return;
  }
  begin(request);
}

void SceneManager::begin(const Request& r) {
  Entry& entry = scenes_.at(r.name);
  // Going to the scene already shown has nothing to move: it would leave and enter at once.
  if (r.name == current_ && entry.scene) return;

  if (!entry.loaded) {
    // Set before the step runs, so loaded() already answers true inside it.
    entry.loaded = true;
    if (entry.registration.firstLoad) entry.registration.firstLoad();
  }
  if (!entry.scene) {
    entry.scene = entry.registration.factory();
    entry.scene->create();
  }

  input_.cancelAll();
  // Copied because current_ is overwritten next, while the leaving scene is still needed below.
  const std::string from = current_;
  current_ = r.name;
  if (onChange_) onChange_(r.name);
  if (Scene* out = find(from)) out->hide(Phase::before);
  entry.scene->show(Phase::before);

  if (Scene* out = find(from)) {
    stage_.insert(out->viewPtr());
    out->view().setHitTestable(false);
  }
  stage_.insert(entry.scene->viewPtr());  // the incoming view is drawn over the leaving one
  transition_ = Transition{from, r.name, r.effect, loop_.now(), r.duration, 0};
  // Places both views for the start of the move at once, so a sliding scene does not appear at its
  // resting place before the next frame.
  applyTransition(loop_.now());
  transition_->endTimer = loop_.after(r.duration, [this] { finish(); });
}

void SceneManager::finish() {
  if (!transition_) return;
  // Uses the planned end time, not the clock, so the views reach their final places even if the
  // timer fires early or late.
  applyTransition(transition_->start + transition_->duration);
  const Transition t = *transition_;
  // Cleared before the scenes are called, so a gotoScene from their hide or show begins at once
  // instead of waiting.
  transition_.reset();

  Scene* out = find(t.from);
  Scene* in = find(t.to);
  if (out != nullptr) {
    // Left exactly as it was, apart from what the transition did to it.
    Group& view = out->view();
    view.removeSelf();
    view.setPosition(0, 0);
    view.setAlpha(1);
    view.setHitTestable(true);
  }
  std::optional<Request> next = std::move(waiting_);
  // Moving from an optional leaves it engaged, so it has to be emptied explicitly.
  waiting_.reset();
  if (out != nullptr) out->hide(Phase::after);
  if (in != nullptr) in->show(Phase::after);
  // A move asked for by the step-5 calls themselves is the latest request and wins.
  if (next && !transition_) gotoScene(next->name, next->effect, next->duration);
}

void SceneManager::applyTransition(Millis now) {
  if (!transition_) return;
  const Transition& t = *transition_;
  // Progress from 0 to 1: 125 ms into a 500 ms move gives 0.25. A zero duration counts as
  // complete, which also avoids dividing by zero.
  const double p = t.duration <= 0 ? 1.0 : std::clamp((now - t.start) / t.duration, 0.0, 1.0);
  Scene* out = find(t.from);
  Scene* in = find(t.to);
  const double w = screenWidth_;
  // The resting state of both views; each effect overrides only what it changes.
  double inX = 0, outX = 0, inAlpha = 1, outAlpha = 1;
  switch (t.effect) {
    case Effect::fade:
      // The first half fades the old screen out, the second fades the new one in.
      outAlpha = p < 0.5 ? 1 - 2 * p : 0;
      // At p = 0.25 the old view has alpha 0.5 and the new one 0; at p = 0.75 they have 0 and 0.5.
      inAlpha = p < 0.5 ? 0 : 2 * p - 1;
      break;
    case Effect::slideFromRight:
      inX = w * (1 - p);
      break;
    case Effect::slideFromLeft:
      inX = -w * (1 - p);
      break;
    case Effect::slideLeft:
      // With w = 768 and p = 0.25 the new view is at 576 and the old one at -192, so their edges
      // stay 768 apart.
      inX = w * (1 - p);
      outX = -w * p;
      break;
    case Effect::slideRight:
      inX = -w * (1 - p);
      outX = w * p;
      break;
  }
  if (in != nullptr) {
    in->view().setPosition(inX, 0);
    in->view().setAlpha(inAlpha);
  }
  if (out != nullptr) {
    out->view().setPosition(outX, 0);
    out->view().setAlpha(outAlpha);
  }
}

void SceneManager::onFrame(Millis now) {
  applyTransition(now);
}

}  // namespace platform
