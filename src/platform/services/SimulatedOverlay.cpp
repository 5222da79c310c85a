/*
 * Builds a full-screen layer with a heading, a hidden detail line and a Close button, and reads
 * the numbers that drive the simulations. open() assembles the group, registers it as modal and
 * then puts it into the overlay layer; close() undoes both. Whether the group has a parent is the
 * only record of being open.
 */
#include "platform/services/SimulatedOverlay.h"

#include <algorithm>

#include "platform/Runtime.h"
#include "platform/input/Touch.h"

namespace platform {

namespace {

constexpr Color shade{0.08, 0.08, 0.1, 1};
constexpr Color closeFill{0.9, 0.9, 0.92, 1};
constexpr Color closePressedFill{0.65, 0.65, 0.7, 1};
constexpr Color closeText{0.1, 0.1, 0.1, 1};

}  // namespace

std::shared_ptr<SimulatedOverlay> SimulatedOverlay::open(Runtime& runtime, const std::string& title,
                                                         CloseHandler onClose) {
  std::shared_ptr<SimulatedOverlay> self(new SimulatedOverlay());
  self->onClose_ = std::move(onClose);
  self->input_ = &runtime.input();
  Display& display = runtime.display();
  const ScreenMetrics& screen = runtime.screen();

  self->root_ = display.newGroup();
  auto cover = display.newRect(screen.width, screen.height);
  // Anchored by its top left corner at the real screen's edge, since the screen may reach beyond
  // the content area that the other objects are centred on.
  cover->setAnchor(0, 0);
  cover->setPosition(screen.left, screen.top);
  cover->setFill(shade);
  cover->setName(title);
  self->root_->insert(cover);

  auto heading = display.newText(title, Font::systemBold(), 44);
  heading->setPosition(ScreenMetrics::contentWidth / 2, 360);
  self->root_->insert(heading);

  self->detail_ = display.newText(" ", Font::system(), 36);
  self->detail_->setPosition(ScreenMetrics::contentWidth / 2, 470);
  // Stays hidden until setDetail supplies a text.
  self->detail_->setVisible(false);
  self->root_->insert(self->detail_);

  auto button = display.newRect(240, 90);
  button->setPosition(ScreenMetrics::contentWidth / 2, 780);
  button->setFill(closeFill);
  auto label = display.newText("Close", Font::systemBold(), 40);
  label->setPosition(button->x(), button->y());
  label->setColor(closeText);
  // The overlay owns the group, which holds the button and thus this handler; a shared_ptr
  // captured here would close a cycle and keep them all alive. The raw button pointer serves
  // because the button itself holds the handler.
  std::weak_ptr<SimulatedOverlay> weak = self;
  RectShape* buttonRaw = button.get();
  button->setTouchHandler([weak, buttonRaw](const TouchEvent& e) {
    switch (e.phase) {
      case TouchPhase::began:
        buttonRaw->setFill(closePressedFill);
        break;
      case TouchPhase::moved:
        buttonRaw->setFill(buttonRaw->hit(e.position) ? closePressedFill : closeFill);
        break;
      case TouchPhase::cancelled:
        buttonRaw->setFill(closeFill);
        break;
      case TouchPhase::ended:
        buttonRaw->setFill(closeFill);
        if (buttonRaw->hit(e.position)) {
          if (auto overlay = weak.lock()) {
            // The handler is copied and the overlay closed first, so the handler already finds
            // isOpen() false and can open another overlay. A touch released off the button does
            // neither.
            auto handler = overlay->onClose_;
            overlay->close();
            if (handler) handler();
          }
        }
        break;
    }
    return true;
  });
  self->root_->insert(button);
  self->root_->insert(label);

  // A modal layer: the screens beneath, and whatever was open before, see no touch meanwhile.
  runtime.input().openModal(self->root_);
  runtime.overlayLayer().insert(self->root_);
  return self;
}

void SimulatedOverlay::setDetail(const std::string& text) {
  detail_->setText(text);
  detail_->setVisible(true);
}

void SimulatedOverlay::close() {
  // Makes a second call do nothing. Calling close() directly does not run onClose_; only the
  // button does.
  if (!isOpen()) return;
  input_->closeModal(*root_);
  root_->removeSelf();
}

double simulationSetting(const Settings& settings, const std::string& name, double fallback) {
  // Asked first because number() would complain about a missing setting, and here absence is
  // allowed.
  if (!settings.has(name)) return fallback;
  return std::max(0.0, settings.number(name).value_or(fallback));
}

double simulationTime(const Settings& settings, const std::string& name, double fallback) {
  if (!settings.has(name)) return fallback;
  // A time over the limit is not cut down to it: 4000000 brings a complaint and the fallback,
  // whereas -5 simply becomes 0.
  return std::max(0.0, settings.number(name, maxSimulatedMs).value_or(fallback));
}

}  // namespace platform
