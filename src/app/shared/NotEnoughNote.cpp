#include "app/shared/NotEnoughNote.h"

#include "app/shared/Fonts.h"

namespace app {

namespace {

constexpr double showMs = 1000;
constexpr double fadeMs = 500;

}  // namespace

std::shared_ptr<NotEnoughNote> NotEnoughNote::make(AppContext& ctx, NoteStyle style, double centreX,
                                                   double lastEntryCentreY) {
  std::shared_ptr<NotEnoughNote> note(new NotEnoughNote(ctx.runtime, style));
  note->text_ = ctx.runtime.display().newText("You don't have enough points!!", captionFont(), 50);
  if (style == NoteStyle::onFooter) {
    note->text_->setColor({1, 1, 1, 1});
    note->text_->setPosition(
        centreX, platform::ScreenMetrics::contentHeight - ctx.runtime.screen().top - 50);
  } else {
    note->text_->setColor({1, 0.15, 0.8, 1});
    note->text_->setPosition(centreX, lastEntryCentreY + 150);
  }
  note->text_->setAlpha(0);
  return note;
}

void NotEnoughNote::showThenFade() {
  text_->setAlpha(1);
  std::weak_ptr<platform::TextObject> weak = text_;
  platform::Runtime& rt = runtime_;
  rt.loop().after(showMs, [&rt, weak] {
    if (auto text = weak.lock()) rt.tweens().alphaTo(text, 0, fadeMs);
  });
}

}  // namespace app
