#include "app/shared/NotEnoughNote.h"

#include <optional>

#include "app/shared/Fonts.h"
#include "app/shared/ScreenFrame.h"

namespace app {

namespace {

constexpr double showMs = 1000;
constexpr double fadeMs = 500;

}  // namespace

std::shared_ptr<NotEnoughNote> NotEnoughNote::make(
    AppContext& ctx, NoteStyle style, double centreX, double lastEntryCentreY,
    const std::shared_ptr<platform::ScrollView>& list) {
  std::shared_ptr<NotEnoughNote> note(new NotEnoughNote(ctx.runtime, style));
  note->list_ = list;
  note->text_ = ctx.runtime.display().newText("You don't have enough points!!", captionFont(), 50);
  if (style == NoteStyle::onFooter) {
    note->text_->setColor({1, 1, 1, 1});
    note->restingY_ = platform::ScreenMetrics::contentHeight - ctx.runtime.screen().top - 50;
    note->text_->setPosition(centreX, note->restingY_);
    note->backing_ = ctx.runtime.display().newRect(ctx.runtime.screen().width, 1);
    note->backing_->setAnchor(0, 0);
    note->backing_->setFill(barColor);
    note->backing_->setVisible(false);
    ctx.runtime.ads().watchBanner(note);
  } else {
    note->text_->setColor({1, 0.15, 0.8, 1});
    note->text_->setPosition(centreX, lastEntryCentreY + 150);
  }
  note->text_->setAlpha(0);
  return note;
}

void NotEnoughNote::showThenFade() {
  if (style_ == NoteStyle::onFooter) {
    keepClearOfBanner();
  } else {
    bringIntoView();
  }
  text_->setAlpha(1);
  if (backing_) backing_->setAlpha(1);
  std::weak_ptr<platform::TextObject> weak = text_;
  std::weak_ptr<platform::RectShape> weakBacking = backing_;
  platform::Runtime& rt = runtime_;
  rt.loop().after(showMs, [&rt, weak, weakBacking] {
    if (auto text = weak.lock()) rt.tweens().alphaTo(text, 0, fadeMs);
    if (auto backing = weakBacking.lock()) rt.tweens().alphaTo(backing, 0, fadeMs);
  });
}

// A banner comes and goes on the ad service's own timing, also while an onFooter note shows.
void NotEnoughNote::bannerChanged() {
  if (text_->alpha() > 0) keepClearOfBanner();
}

// Where the note rests unless the banner would cover any of it, else just above the banner.
void NotEnoughNote::keepClearOfBanner() {
  text_->setPosition(text_->x(), restingY_);
  backing_->setVisible(false);
  const std::optional<platform::Rect> banner = runtime_.ads().bannerBounds();
  if (!banner) return;
  if (!text_->stageBounds().overlaps(*banner)) return;
  const platform::Group* parent = text_->parent();
  const double bannerTop = parent ? parent->stageToLocal({0, banner->y}).y : banner->y;
  text_->setPosition(text_->x(), bannerTop - (1 - text_->anchor().y) * text_->size().height);
  // The bar leaves too little room above the banner for the letters' full height, and white
  // letters reaching past it onto the white screen would lose their tops: the bar's colour
  // goes behind the whole note while it shows, as if the bar had grown by that strip.
  const platform::Rect lifted = text_->stageBounds();
  const platform::ScreenMetrics& screen = runtime_.screen();
  const platform::Vec2 topLeft = parent ? parent->stageToLocal({screen.left, lifted.y})
                                        : platform::Vec2{screen.left, lifted.y};
  backing_->setPosition(topLeft.x, topLeft.y);
  backing_->setSize(screen.width, lifted.height);
  backing_->setVisible(true);
}

// The note stands where one more entry of the list would. On a screen no taller than the canvas
// that lies below the part of the list in view, and the student may have scrolled: the list
// moves just far enough for the whole note to show, and not at all where it shows already. A
// banner lies within a bar, never over the list; and a menu without a scroll area has its note
// on the screen, clear of the bars on every shape.
void NotEnoughNote::bringIntoView() {
  const std::shared_ptr<platform::ScrollView> list = list_.lock();
  if (!list) return;
  const platform::Rect box = text_->stageBounds();
  const platform::Rect area = list->stageBounds();
  double shift = 0;
  if (box.bottom() > area.bottom()) {
    shift = area.bottom() - box.bottom();
  } else if (box.y < area.y) {
    shift = area.y - box.y;
  }
  if (shift != 0) list->scrollToOffset(list->contentOffset() + shift);
}

}  // namespace app
