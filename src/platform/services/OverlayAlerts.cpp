/*
 * Draws alert boxes on the overlay layer and keeps them in a stack, where the last one shown is
 * the one that takes touches and answers. show() builds the view, makes it modal and pushes it;
 * touches then go through onTouch() to answer(), which pops the alert and posts its reply to the
 * loop. Buttons are numbered from 1, and 0 stands for no button throughout. pressed_ and
 * touchButton_ are shared by the whole stack and refer to its top alert, so they are reset
 * whenever the top changes.
 */
#include "platform/services/OverlayAlerts.h"

#include <algorithm>

#include "platform/Runtime.h"

namespace platform {

namespace {

constexpr double boxWidth = 560;
constexpr double padding = 32;
constexpr double titleSize = 34;
constexpr double messageSize = 28;
constexpr double buttonHeight = 80;
constexpr double buttonGap = 12;
constexpr Color buttonFill{0.93, 0.93, 0.95, 1};
constexpr Color buttonPressedFill{0.78, 0.78, 0.84, 1};
constexpr Color buttonText{0.1, 0.35, 0.9, 1};

}  // namespace

OverlayAlerts::OverlayAlerts(Runtime& runtime) : runtime_(runtime) {}

// Alerts still open are taken down without their replies being called. Their touch handlers hold
// this object, so the views must not stay on the layer after it.
OverlayAlerts::~OverlayAlerts() {
  for (auto& alert : stack_) {
    runtime_.input().closeModal(*alert.view);
    alert.view->removeSelf();
  }
}

const Alerts::Request* OverlayAlerts::current() const {
  return stack_.empty() ? nullptr : &stack_.back().request;
}

void OverlayAlerts::show(Request request, Reply reply) {
  Open alert{std::move(request), std::move(reply), Group::make(), {}};
  build(alert);
  // The running touches are taken away while the alert beneath (if any) is still the one they
  // press.
  runtime_.input().openModal(alert.view);
  runtime_.overlayLayer().insert(alert.view);
  stack_.push_back(std::move(alert));
  setPressed(0);
  touchButton_ = 0;
}

// Button 0 dismisses the alert and replies with nullopt. With two buttons, 0, 1 and 2 are
// accepted; anything else returns false and leaves the alert open.
bool OverlayAlerts::answer(int button) {
  if (stack_.empty()) return false;
  if (button < 0 || button > static_cast<int>(stack_.back().request.buttons.size())) return false;
  // Moved out before the pop, so the view and the reply last until the end of this call, which may
  // itself come from that view's touch handler.
  Open alert = std::move(stack_.back());
  stack_.pop_back();
  runtime_.input().closeModal(*alert.view);
  alert.view->removeSelf();
  // Cleared directly, since setPressed(0) would by now repaint a button of the alert beneath.
  pressed_ = 0;
  touchButton_ = 0;
  if (alert.reply) {
    const std::optional<int> result = button == 0 ? std::nullopt : std::optional<int>(button);
    // Posted, so the reply runs after the alert is gone and may show another one.
    runtime_.loop().post([reply = std::move(alert.reply), result] { reply(result); });
  }
  return true;
}

void OverlayAlerts::build(Open& alert) {
  Resources& res = runtime_.resources();
  const ScreenMetrics& screen = runtime_.screen();
  Group& view = *alert.view;

  // Covers the real screen, not just the content area, and holds the alert's one touch handler;
  // the buttons are plain shapes that buttonAt() tests.
  auto dim = RectShape::make(screen.width, screen.height);
  dim->setAnchor(0, 0);
  dim->setPosition(screen.left, screen.top);
  dim->setFill(Color{0, 0, 0, 0.5});
  dim->setName("alert " + alert.request.title);
  // Only the alert on top hears touches, so the handler serves whichever that is.
  dim->setTouchHandler([this](const TouchEvent& e) {
    onTouch(e);
    return true;
  });
  view.insert(dim);

  const double inner = boxWidth - 2 * padding;
  auto title = TextObject::make(res, Font::systemBold(), titleSize, alert.request.title, inner);
  auto message = TextObject::make(res, Font::system(), messageSize, alert.request.message, inner);
  const auto& labels = alert.request.buttons;
  // Two buttons share a row; more stand one above the other.
  const bool row = labels.size() <= 2;
  // Three buttons give three rows, 3 * 80 + 2 * 12 = 264 high; one or two give a single row of 80.
  // Zero rows are handled apart because rows - 1 is unsigned and would wrap.
  const std::size_t rows = labels.empty() ? 0 : (row ? 1 : labels.size());
  const double buttonsHeight = rows == 0 ? 0
                                         : static_cast<double>(rows) * buttonHeight +
                                               static_cast<double>(rows - 1) * buttonGap;
  const double boxHeight = padding + title->size().height + padding / 2 + message->size().height +
                           (rows > 0 ? padding : 0) + buttonsHeight + padding;

  const double boxLeft = ScreenMetrics::contentWidth / 2 - boxWidth / 2;
  const double boxTop = ScreenMetrics::contentHeight / 2 - boxHeight / 2;
  auto box = RectShape::make(boxWidth, boxHeight);
  box->setAnchor(0, 0);
  box->setPosition(boxLeft, boxTop);
  box->setFill(Color{1, 1, 1, 1});
  view.insert(box);

  double y = boxTop + padding;
  title->setAnchor(0, 0);
  title->setPosition(boxLeft + padding, y);
  title->setColor(Color{0, 0, 0, 1});
  view.insert(title);
  y += title->size().height + padding / 2;
  message->setAnchor(0, 0);
  message->setPosition(boxLeft + padding, y);
  message->setColor(Color{0.2, 0.2, 0.2, 1});
  view.insert(message);
  y += message->size().height + padding;

  const double count = static_cast<double>(labels.size());
  // The inner width is 560 - 2 * 32 = 496, so two buttons are (496 - 12) / 2 = 242 wide each, and
  // a lone or stacked button takes all 496.
  const double width = row && count > 1 ? (inner - buttonGap) / 2 : inner;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const double bx = boxLeft + padding + (row ? static_cast<double>(i) * (width + buttonGap) : 0);
    const double by = y + (row ? 0 : static_cast<double>(i) * (buttonHeight + buttonGap));
    auto button = RectShape::make(width, buttonHeight);
    button->setAnchor(0, 0);
    button->setPosition(bx, by);
    button->setFill(buttonFill);
    view.insert(button);
    auto label = TextObject::make(res, Font::systemBold(), messageSize, labels[i]);
    label->setAnchor(0.5, 0.5);
    label->setPosition(bx + width / 2, by + buttonHeight / 2);
    label->setColor(buttonText);
    view.insert(label);
    // Kept in label order: index i here is button i + 1 in buttonAt() and answer().
    alert.buttons.push_back(button);
  }
}

int OverlayAlerts::buttonAt(Vec2 p) const {
  if (stack_.empty()) return 0;
  const auto& buttons = stack_.back().buttons;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i]->hit(p)) return static_cast<int>(i) + 1;
  }
  return 0;
}

// Repaints just the two buttons that change, the old one back to plain and the new one to pressed.
void OverlayAlerts::setPressed(int button) {
  if (button == pressed_) return;
  if (!stack_.empty()) {
    auto& buttons = stack_.back().buttons;
    if (pressed_ > 0 && pressed_ <= static_cast<int>(buttons.size())) {
      buttons[static_cast<std::size_t>(pressed_ - 1)]->setFill(buttonFill);
    }
    if (button > 0 && button <= static_cast<int>(buttons.size())) {
      buttons[static_cast<std::size_t>(button - 1)]->setFill(buttonPressedFill);
    }
  }
  pressed_ = button;
}

void OverlayAlerts::onTouch(const TouchEvent& e) {
  const int under = buttonAt(e.position);
  switch (e.phase) {
    case TouchPhase::began:
      // The button a touch began on is remembered until it ends. Sliding off lifts the highlight
      // and sliding back restores it, but another button is never picked up on the way.
      touchButton_ = under;
      setPressed(under);
      break;
    case TouchPhase::moved:
      setPressed(under == touchButton_ ? under : 0);
      break;
    case TouchPhase::ended: {
      // A touch that began on button 2 and ends on button 1 chooses nothing, as does one that
      // began outside the buttons.
      const int chosen = touchButton_ != 0 && under == touchButton_ ? under : 0;
      // Reset before answer(), while this alert is still on top and its button can be repainted.
      setPressed(0);
      touchButton_ = 0;
      if (chosen != 0) answer(chosen);
      break;
    }
    case TouchPhase::cancelled:
      setPressed(0);
      touchButton_ = 0;
      break;
  }
}

}  // namespace platform
