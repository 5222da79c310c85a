#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/display/Group.h"
#include "platform/input/Touch.h"

namespace platform {

// Delivers touches to display objects.
// - A touch that begins goes to the top-most shown object under it that has a touch handler
//   (reverse draw order, respecting clipping); if that handler does not handle it, the next one
//   below is asked, and so on. The object that handles the began event keeps the touch: its
//   moves, end and cancel go to it alone, wherever the finger is (focus).
// - Screen-wide listeners receive every event of every touch first, before any object, in
//   the order they were added; they do not stop delivery to objects.
// - setFocus hands a running touch to another object (a scroll view taking over a touch that
//   began on one of its entries): the object that had it receives a cancelled event and no
//   more events of that touch.
// - Modal layers (an alert, a full-screen advertisement) are known in the order they opened,
//   each drawn over the ones before it. While any is open, a touch that begins is offered to
//   the objects of the top-most one alone, as above, and goes nowhere if none takes it; the
//   screen-wide listeners never hear it. Closing the top one hands touches to the next down,
//   and after the last to the screens again.
class TouchDispatcher {
 public:
  using Listener = std::function<void(const TouchEvent&)>;
  using ListenerId = std::uint64_t;

  // The roots searched for objects, top-most last (the scene views, then overlays).
  void setRoot(Group* root) { root_ = root; }

  ListenerId addScreenListener(Listener l);
  void removeScreenListener(ListenerId id);

  void setFocus(int touchId, DisplayObject* object);
  DisplayObject* focus(int touchId) const;

  // Opening takes every running touch away first; the caller then draws `layer` over
  // everything on screen. Closing is harmless for a layer not open.
  void openModal(const DisplayObjectPtr& layer);
  void closeModal(const DisplayObject& layer);

  // Input from the backend or the headless driver.
  void touchBegan(int id, Vec2 p);
  void touchMoved(int id, Vec2 p);
  void touchEnded(int id, Vec2 p);
  void touchCancelled(int id);
  // Takes every running touch away (cancelled) — the platform does this when a scene
  // transition starts or an overlay opens.
  void cancelAll();

 private:
  struct Active {
    Vec2 start;
    Vec2 last;
    std::weak_ptr<DisplayObject> focus;
    bool underModal = false;  // began while a modal layer was open: the listeners never hear it
  };
  void deliver(TouchPhase phase, int id, Vec2 p);
  DisplayObjectPtr topModal();

  Group* root_ = nullptr;
  std::map<int, Active> active_;
  std::vector<std::pair<ListenerId, Listener>> listeners_;
  ListenerId nextListener_ = 1;
  std::vector<std::weak_ptr<DisplayObject>> modals_;  // bottom first
};

}  // namespace platform
