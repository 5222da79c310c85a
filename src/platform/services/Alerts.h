#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A native alert: a modal dialog with a title, a message and buttons in order. The reply is
// the pressed button counted from 1, or nullopt when the alert was dismissed without one
// (Escape on the desktop). The reply reaches the handler on the loop, never from inside
// show(). While an alert is open, touches do not reach the screens beneath.
class Alerts {
 public:
  using Reply = std::function<void(std::optional<int> button)>;
  struct Request {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
  };

  virtual ~Alerts() = default;
  virtual void show(Request request, Reply reply) = 0;
  virtual bool open() const = 0;
  virtual const Request* current() const = 0;  // the alert on top, if any
  // Answers the alert on top: button index from 1, or 0 to dismiss. False when none is open
  // or the index is out of range.
  virtual bool answer(int button) = 0;
};

}  // namespace platform
