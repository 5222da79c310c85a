#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/shared/AppContext.h"
#include "app/shared/ScrollArea.h"
#include "platform/display/Shapes.h"
#include "platform/scene/Scene.h"
#include "platform/widget/ImageButton.h"
#include "platform/widget/ScrollView.h"

namespace app {

// The chrome of every framed screen, placed from the real screen's L, T, W and H:
// a white background 768 x 2374 centred on the canvas; a purple top bar 768 x 140 with its
// top-left corner at (L, T); a bottom bar 768 x 140 with its bottom-right corner at
// (768 - L, 1024 - T), or the fixed bar 768 x 170 centred at (384, 1130); the back button
// 80 x 80 at (L + 20, T + 30) opening backTarget with the slide in from the left on release
// over it; and the scroll area, 768 wide, from T + 140 down to the bottom bar (H - 280).
struct FrameOptions {
  std::optional<std::string> backTarget;  // none: no back button (the home menu)
  bool fixedBottomBar = false;
  std::optional<ScrollArea> scrollArea;  // none: content stands in the view
  // Width, height and centre from the start-up values _x and _y instead of the display.
  bool fromStartupValues = false;
  // The list's first entry stays within reach where a tall screen lifts it above the area
  // (menus); pages keep their range as given, since their negative paddings trim on purpose.
  bool revealTopEntry = false;
};

inline constexpr platform::Color barColor{0.85, 0, 1, 1};

class ScreenFrame {
 public:
  // Makes the pieces; nothing is put into a view yet.
  static ScreenFrame make(AppContext& ctx, const FrameOptions& options);

  std::shared_ptr<platform::RectShape> background;
  std::shared_ptr<platform::RectShape> topBar;
  std::shared_ptr<platform::RectShape> bottomBar;
  std::shared_ptr<platform::ImageButton> backButton;  // null without a backTarget
  std::shared_ptr<platform::ScrollView> scrollView;   // null without a scrollArea

  // Background, the two bars (top first unless bottomFirst), then the back button.
  void insertChrome(platform::Group& view, bool bottomFirst = false) const;
};

}  // namespace app
