#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shared/AppContext.h"
#include "app/shared/LockedEntry.h"
#include "app/shared/MenuTable.h"
#include "app/shared/MergedNotice.h"
#include "app/shared/NotEnoughNote.h"
#include "app/shared/SceneDef.h"
#include "app/shared/ScreenFrame.h"
#include "platform/input/Touch.h"
#include "platform/scene/Scene.h"
#include "platform/widget/ImageButton.h"

namespace app {

// The scene of any menu table: registration, first-load steps and catalogue data.
SceneDef menuSceneDef(const MenuScene& menu);

// A list screen built from its table. Entries are image buttons with their caption lines laid
// over them as plain text (which takes no touch, so a tap on a caption acts on the entry).
class MenuScreen : public platform::Scene {
 public:
  struct Entry {
    const MenuEntry* data = nullptr;
    std::shared_ptr<platform::ImageButton> button;
    std::vector<std::shared_ptr<platform::TextObject>> captions;  // empty for a button label
    std::shared_ptr<LockedEntryControl> lock;                     // null for an open entry
  };

  MenuScreen(AppContext& ctx, std::shared_ptr<const MenuScene> menu);

  void create() override;
  void show(platform::Phase phase) override;
  void destroy() override;

  const MenuScene& table() const { return *menu_; }
  const ScreenFrame& frame() const { return frame_; }
  const std::vector<Entry>& entries() const { return entries_; }
  const Entry* entry(const std::string& name) const;
  const std::shared_ptr<platform::TextObject>& pointsLabel() const { return pointsLabel_; }
  const std::shared_ptr<NotEnoughNote>& note() const { return note_; }
  const std::optional<MergedNotice>& mergedNotice() const { return merged_; }
  const std::shared_ptr<platform::ImageObject>& headerImage() const { return header_; }

 private:
  void buildEntry(std::size_t index, double centreX);
  void fill(platform::Group& target);
  void keepHeaderClearOfEntries();
  void onScrollingTouch(std::size_t index, platform::ImageButton& button,
                        const platform::TouchEvent& event);
  void onStandingTouch(std::size_t index, platform::ImageButton& button,
                       const platform::TouchEvent& event);
  void act(std::size_t index);

  AppContext& ctx_;
  std::shared_ptr<const MenuScene> menu_;
  // The real screen's height, read once when the scene is made (right after its module's
  // first load): the header image is placed from it.
  double screenHeight_;
  ScreenFrame frame_;
  std::vector<Entry> entries_;
  std::shared_ptr<platform::TextObject> pointsLabel_;
  std::shared_ptr<NotEnoughNote> note_;
  std::optional<MergedNotice> merged_;
  std::shared_ptr<platform::ImageObject> header_;
};

}  // namespace app
