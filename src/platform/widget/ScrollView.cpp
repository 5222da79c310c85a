#include "platform/widget/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

#include "platform/input/TouchDispatcher.h"
#include "platform/time/Clock.h"
#include "platform/widget/ScrollPhysics.h"

namespace platform {

namespace {

Vec2 toAncestor(const DisplayObject& object, Vec2 p, const DisplayObject& ancestor) {
  for (const DisplayObject* o = &object; o != nullptr && o != &ancestor; o = o->parent()) {
    p = o->toParent(p);
  }
  return p;
}

// The object's top and bottom edges in the ancestor's coordinates.
std::pair<double, double> spanIn(const DisplayObject& object, const DisplayObject& ancestor) {
  const Rect b = object.localBounds();
  const Vec2 corners[4] = {
      {b.x, b.y}, {b.right(), b.y}, {b.x, b.bottom()}, {b.right(), b.bottom()}};
  double top = toAncestor(object, corners[0], ancestor).y;
  double bottom = top;
  for (const Vec2& c : corners) {
    const double y = toAncestor(object, c, ancestor).y;
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  return {top, bottom};
}

struct Extent {
  std::optional<double> bottom;           // of everything shown
  std::optional<double> touchableTop;     // of the highest object that takes touches
  std::optional<double> touchableBottom;  // of the lowest object that takes touches
};

void raise(std::optional<double>& value, double candidate) {
  value = value ? std::max(*value, candidate) : candidate;
}

void lower(std::optional<double>& value, double candidate) {
  value = value ? std::min(*value, candidate) : candidate;
}

// Hidden objects do not count. A plain group has no area of its own and counts by its
// children only; a sized group (a button) counts by its own rectangle and its children.
void measure(const DisplayObject& object, const DisplayObject& content, Extent& out) {
  if (!object.visible()) return;
  const Size s = object.size();
  if (s.width != 0 || s.height != 0) {
    const auto [top, bottom] = spanIn(object, content);
    raise(out.bottom, bottom);
    if (object.takesTouches()) {
      lower(out.touchableTop, top);
      raise(out.touchableBottom, bottom);
    }
  }
  if (const auto* group = dynamic_cast<const Group*>(&object)) {
    for (const auto& child : group->children()) measure(*child, content, out);
  }
}

Extent measureContent(const Group& content) {
  Extent extent;
  for (const auto& child : content.children()) measure(*child, content, extent);
  return extent;
}

double topOfRange(const ScrollView::Options& o, const Extent& extent) {
  if (o.revealTopTouchable && extent.touchableTop) {
    return std::max(o.topPadding, -*extent.touchableTop);
  }
  return o.topPadding;
}

}  // namespace

struct ScrollView::Impl {
  enum class Mode { idle, dragging, flick, spring };
  Mode mode = Mode::idle;

  // Dragging.
  int touchId = -1;
  double lastFingerY = 0;
  std::deque<std::pair<Millis, double>> samples;

  // Flick: x(t) from x0 with velocity v; `edge` is where it reaches an end, if it does.
  Millis start = 0;
  double x0 = 0;
  double v = 0;
  double decay = scroll::baseDecayPerMs;
  Millis duration = 0;
  std::optional<std::pair<Millis, double>> edge;  // time after start, end offset

  // Spring: from displacement d0 and velocity v0 about `boundary`.
  double boundary = 0;
  double d0 = 0;
  double v0 = 0;

  void sample(Millis now, double y) {
    samples.emplace_back(now, y);
    while (samples.size() > 1 && samples.front().first < now - scroll::velocityWindowMs) {
      samples.pop_front();
    }
  }
  double velocity() const {
    if (samples.size() < 2) return 0;
    const Millis dt = samples.back().first - samples.front().first;
    if (dt <= 0) return 0;
    return (samples.back().second - samples.front().second) / dt;
  }
};

std::shared_ptr<ScrollView> ScrollView::make(TouchDispatcher& input, Clock& clock, Options o) {
  return std::shared_ptr<ScrollView>(new ScrollView(input, clock, o));
}

ScrollView::ScrollView(TouchDispatcher& input, Clock& clock, Options o)
    : input_(input), clock_(clock), options_(o), impl_(std::make_shared<Impl>()) {
  setAnchor(0, 0);
  setPosition(o.left, o.top);
  clip_ = Rect{0, 0, o.width, o.height};
  if (o.background) {
    backgroundRect_ = RectShape::make(o.width, o.height);
    backgroundRect_->setAnchor(0, 0);
    backgroundRect_->setPosition(0, 0);
    backgroundRect_->setFill(*o.background);
    Group::insert(backgroundRect_);
  }
  content_ = Group::make();
  content_->setPosition(0, o.topPadding);
  Group::insert(content_);
  setTouchHandler([this](const TouchEvent& e) { return handleTouch(e); });
}

double ScrollView::contentOffset() const {
  return content_->y();
}

double ScrollView::maxOffset() const {
  return topOfRange(options_, measureContent(*content_));
}

double ScrollView::minOffset() const {
  const Extent extent = measureContent(*content_);
  const double h = options_.height;
  double lowest = h - (extent.bottom.value_or(0) + options_.bottomPadding);
  if (extent.touchableBottom) lowest = std::min(lowest, h - *extent.touchableBottom);
  return std::min(topOfRange(options_, extent), lowest);
}

void ScrollView::restAtTop() {
  scrollToOffset(maxOffset());
}

void ScrollView::scrollToOffset(double offset) {
  impl_->mode = Impl::Mode::idle;
  content_->setPosition(content_->x(), std::clamp(offset, minOffset(), maxOffset()));
}

bool ScrollView::moving() const {
  return impl_->mode == Impl::Mode::flick || impl_->mode == Impl::Mode::spring;
}

Rect ScrollView::stageBounds() const {
  return DisplayObject::stageBounds();
}

bool ScrollView::hit(Vec2 stagePoint) const {
  return DisplayObject::hit(stagePoint);
}

void ScrollView::takeFocus(const TouchEvent& e) {
  input_.setFocus(e.id, this);
  Impl& s = *impl_;
  s.mode = Impl::Mode::dragging;
  s.touchId = e.id;
  s.samples.clear();
  s.sample(clock_.now(), e.position.y);
  // Measured from where the touch began, so the point first touched stays under the finger.
  s.lastFingerY = e.start.y;
  handleTouch(TouchEvent{TouchPhase::moved, e.id, e.position, e.start, this});
}

bool ScrollView::handleTouch(const TouchEvent& e) {
  Impl& s = *impl_;
  const Millis now = clock_.now();
  if (e.phase == TouchPhase::began) {
    s.mode = Impl::Mode::dragging;
    s.touchId = e.id;
    s.lastFingerY = e.position.y;
    s.samples.clear();
    s.sample(now, e.position.y);
    return true;
  }
  if (s.mode != Impl::Mode::dragging || e.id != s.touchId) return true;

  double delta = e.position.y - s.lastFingerY;
  s.lastFingerY = e.position.y;
  if (e.phase != TouchPhase::cancelled) s.sample(now, e.position.y);

  const double hi = maxOffset();
  const double lo = minOffset();
  double x = contentOffset();
  if (!options_.bounce) {
    x = std::clamp(x + delta, lo, hi);
  } else {
    // In small steps, so that the resistance grows smoothly with the overscroll.
    while (delta != 0) {
      const double step = std::clamp(delta, -4.0, 4.0);
      delta -= step;
      const bool outwards = (step > 0 && x >= hi) || (step < 0 && x <= lo);
      if (!outwards) {
        // Inside the range (or back towards it) the content follows the finger; a step that
        // crosses an end carries only its part inside the range at full rate.
        const double target = x + step;
        if (step > 0 && x < hi && target > hi) {
          delta += (target - hi);
          x = hi;
        } else if (step < 0 && x > lo && target < lo) {
          delta += (target - lo);
          x = lo;
        } else {
          x = target;
        }
        continue;
      }
      const double over = step > 0 ? x - hi : lo - x;
      x += step * scroll::overscrollFactor(over, options_.height);
    }
  }
  content_->setPosition(content_->x(), x);

  if (e.phase == TouchPhase::ended || e.phase == TouchPhase::cancelled) {
    release(e.phase == TouchPhase::ended ? s.velocity() : 0.0);
  }
  return true;
}

void ScrollView::release(double v) {
  Impl& s = *impl_;
  const Millis now = clock_.now();
  const double x = contentOffset();
  const double hi = maxOffset();
  const double lo = minOffset();
  s.touchId = -1;
  s.samples.clear();
  if (options_.bounce && (x > hi || x < lo)) {
    s.mode = Impl::Mode::spring;
    s.start = now;
    s.boundary = x > hi ? hi : lo;
    s.d0 = x - s.boundary;
    s.v0 = v;
    return;
  }
  if (std::abs(v) <= scroll::restSpeed) {
    s.mode = Impl::Mode::idle;
    return;
  }
  s.mode = Impl::Mode::flick;
  s.start = now;
  s.x0 = x;
  s.v = v;
  s.decay = scroll::decayPerMs(options_.friction);
  s.duration = scroll::flickDuration(v, s.decay, scroll::restSpeed);
  s.edge.reset();
  const double rest = scroll::flickPosition(x, v, s.decay, s.duration);
  const double end = rest > hi ? hi : (rest < lo ? lo : rest);
  if (end != rest) {
    // x(t) = end  <=>  decay^t = 1 + (end - x0) * ln(decay) / v
    const double arg = 1 + (end - x) * std::log(s.decay) / v;
    const Millis t = arg > 0 ? std::log(arg) / std::log(s.decay) : 0;
    s.edge = std::make_pair(std::max(t, 0.0), end);
    // Held against an end and let go outwards: without bounce there is nowhere to go.
    if (!options_.bounce && s.edge->first <= 0) s.mode = Impl::Mode::idle;
  }
}

void ScrollView::onFrame(Millis now) {
  Impl& s = *impl_;
  if (s.mode == Impl::Mode::flick) {
    const Millis t = now - s.start;
    if (s.edge && t >= s.edge->first) {
      if (!options_.bounce) {
        s.mode = Impl::Mode::idle;
        content_->setPosition(content_->x(), s.edge->second);
        return;
      }
      // The end is reached with speed left: the spring takes over from there.
      s.mode = Impl::Mode::spring;
      s.boundary = s.edge->second;
      s.d0 = 0;
      s.v0 = scroll::flickVelocity(s.v, s.decay, s.edge->first);
      s.start = s.start + s.edge->first;
    } else if (t >= s.duration) {
      s.mode = Impl::Mode::idle;
      content_->setPosition(content_->x(), scroll::flickPosition(s.x0, s.v, s.decay, s.duration));
      return;
    } else {
      content_->setPosition(content_->x(), scroll::flickPosition(s.x0, s.v, s.decay, t));
      return;
    }
  }
  if (s.mode == Impl::Mode::spring) {
    const Millis t = now - s.start;
    if (t >= scroll::springSettleMs) {
      s.mode = Impl::Mode::idle;
      content_->setPosition(content_->x(), s.boundary);
      return;
    }
    content_->setPosition(content_->x(), s.boundary + scroll::springDisplacement(s.d0, s.v0, t));
  }
}

}  // namespace platform
