/*
 * Makes a three-line notice at fixed heights below the screen's top edge; insertInto then puts the
 * lines into the caller's group.
 */
#include "app/shared/MergedNotice.h"

#include "app/shared/Fonts.h"

namespace app {

MergedNotice MergedNotice::make(AppContext& ctx, double centreX) {
  static constexpr std::array<const char*, 3> texts = {"We have merged all the sections",
                                                       "into two main sections... ",
                                                       "Sorry for the inconvenience caused.. "};
  static constexpr std::array<double, 3> tops = {900, 950, 1000};
  // Heights count from the screen's top, so with top = -100 the lines get y = 800, 850 and 900.
  const double top = ctx.runtime.screen().top;
  MergedNotice notice;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    auto line = ctx.runtime.display().newText(texts[i], boldFont(), 35);
    line->setColor({0, 0, 0, 1});
    line->setPosition(centreX - 4, top + tops[i]);
    notice.lines[i] = std::move(line);
  }
  return notice;
}

// Inserts in array order, and the notice keeps its own shared pointers afterwards.
void MergedNotice::insertInto(platform::Group& group) const {
  for (const auto& line : lines) group.insert(line);
}

}  // namespace app
