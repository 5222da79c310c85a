#pragma once

#include <memory>
#include <vector>

#include "platform/display/Group.h"
#include "platform/display/Shapes.h"
#include "platform/input/Touch.h"
#include "platform/services/Alerts.h"

namespace platform {

class Runtime;

// Alerts drawn by the platform in the runtime's overlay layer: the screen dimmed, a white box
// with the title, the message and one button per label in order (each label a text object of
// exactly that text). Each alert is a modal layer of the touch dispatcher: while it is the
// top-most one it takes every touch, and a touch that begins and ends on the same button
// answers with it. A second alert shown while one is open stacks on top of it and is answered
// first; whatever is beneath then takes the touches again. Replies are posted on the loop.
class OverlayAlerts : public Alerts {
 public:
  explicit OverlayAlerts(Runtime& runtime);
  ~OverlayAlerts() override;

  void show(Request request, Reply reply) override;
  bool open() const override { return !stack_.empty(); }
  const Request* current() const override;
  bool answer(int button) override;

 private:
  struct Open {
    Request request;
    Reply reply;
    std::shared_ptr<Group> view;
    std::vector<std::shared_ptr<RectShape>> buttons;
  };
  void build(Open& alert);
  void onTouch(const TouchEvent& e);
  int buttonAt(Vec2 p) const;  // 1-based; 0 for none
  void setPressed(int button);

  Runtime& runtime_;
  std::vector<Open> stack_;
  int pressed_ = 0;  // the button under a running touch that began on it
  int touchButton_ = 0;
};

}  // namespace platform
