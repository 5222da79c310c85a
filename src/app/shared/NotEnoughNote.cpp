#include "app/shared/NotEnoughNote.h"

#include <optional>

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
    note->restingY_ = platform::ScreenMetrics::contentHeight - ctx.runtime.screen().top - 50;
    note->text_->setPosition(centreX, note->restingY_);
  } else {
    note->text_->setColor({1, 0.15, 0.8, 1});
    note->text_->setPosition(centreX, lastEntryCentreY + 150);
  }
  note->text_->setAlpha(0);
  return note;
}

void NotEnoughNote::showThenFade() {
  if (style_ == NoteStyle::onFooter) keepClearOfBanner();
  text_->setAlpha(1);
  std::weak_ptr<platform::TextObject> weak = text_;
  platform::Runtime& rt = runtime_;
  rt.loop().after(showMs, [&rt, weak] {
    if (auto text = weak.lock()) rt.tweens().alphaTo(text, 0, fadeMs);
  });
}

// A banner comes and goes on the ad service's own timing, so the place is chosen at each refusal:
// where the note rests unless the banner would cover any of it, else just above the banner.
void NotEnoughNote::keepClearOfBanner() {
  text_->setPosition(text_->x(), restingY_);
  const std::optional<platform::Rect> banner = runtime_.ads().bannerBounds();
  if (!banner) return;
  const platform::Rect box = text_->stageBounds();
  const bool covered = box.x < banner->right() && banner->x < box.right() &&
                       box.y < banner->bottom() && banner->y < box.bottom();
  if (!covered) return;
  const platform::Group* parent = text_->parent();
  const double bannerTop = parent ? parent->stageToLocal({0, banner->y}).y : banner->y;
  text_->setPosition(text_->x(), bannerTop - (1 - text_->anchor().y) * text_->size().height);
}

}  // namespace app
