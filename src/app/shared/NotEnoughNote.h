#pragma once

#include <memory>

#include "app/shared/AppContext.h"
#include "app/shared/MenuTable.h"
#include "platform/display/Shapes.h"
#include "platform/services/AdService.h"
#include "platform/widget/ScrollView.h"

namespace app {

// "You don't have enough points!!": transparent until a purchase lacks points, then opaque at
// once and faded out 1000 ms later over 500 ms. One per menu, shared by its locked entries.
class NotEnoughNote : public platform::BannerWatcher {
 public:
  // centreX is the canvas centre x of the menu; lastEntryCentreY places a belowList note (in
  // the coordinates of the entries: scroll content, or the view without a scroll area), and
  // `list` is the scroll area it goes into, or null.
  static std::shared_ptr<NotEnoughNote> make(AppContext& ctx, NoteStyle style, double centreX,
                                             double lastEntryCentreY,
                                             const std::shared_ptr<platform::ScrollView>& list);

  // Every refusal makes the note opaque and starts a timer and a fade of its own; none cancels
  // those of an earlier refusal, and each fade starts from the alpha the note has by then.
  // The note goes where the student can read it whole: an onFooter one clear of the banner
  // (which it keeps clear of while it shows), a belowList one into the part of the list in view.
  void showThenFade();

  NoteStyle style() const { return style_; }
  const std::shared_ptr<platform::TextObject>& text() const { return text_; }
  // onFooter: the strip in the bars' colour behind a note lifted above a banner; goes into the
  // view just before text(), over the scroll area. Null for belowList.
  const std::shared_ptr<platform::RectShape>& backing() const { return backing_; }

 private:
  NotEnoughNote(platform::Runtime& runtime, NoteStyle style) : runtime_(runtime), style_(style) {}
  void bannerChanged() override;
  void keepClearOfBanner();
  void bringIntoView();

  platform::Runtime& runtime_;
  NoteStyle style_;
  std::shared_ptr<platform::TextObject> text_;
  std::shared_ptr<platform::RectShape> backing_;
  std::weak_ptr<platform::ScrollView> list_;  // belowList in a scroll area
  double restingY_ = 0;  // onFooter: the place on the bottom bar when no banner is in the way
};

}  // namespace app
