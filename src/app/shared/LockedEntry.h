#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/shared/AppContext.h"
#include "app/shared/MenuTable.h"
#include "app/shared/NotEnoughNote.h"
#include "platform/display/Shapes.h"

namespace app {

// A bought-once menu entry at run time: its lock icon, the tap that opens or asks to buy, and
// the reply to that question. The profile's points and the entry's flag are read from
// ctx.user at the moment each step runs, never remembered.
class LockedEntryControl : public std::enable_shared_from_this<LockedEntryControl> {
 public:
  struct Parts {
    // The menu's own label, refreshed by a purchase; null on a menu without one.
    std::shared_ptr<platform::TextObject> pointsLabel;
    // The menu's note, shown by a refusal; null on a menu without one.
    std::shared_ptr<NotEnoughNote> note;
  };

  // Build: the icon "lock.png" at half size, centred iconFactor times the first caption line's
  // measured width right of that line's centre, on the entry's centre y; transparent (with the
  // console line "lock is invisible") when the entry is already bought.
  static std::shared_ptr<LockedEntryControl> make(AppContext& ctx, LockedEntry lock,
                                                  std::optional<std::string> targetScene,
                                                  platform::Vec2 firstLineCentre,
                                                  double firstLineWidth, double entryCentreY,
                                                  Parts parts);

  // The entry's action when a touch on it ends over it.
  void tap();
  // For tap line everyEvent: the console line written at every touch event of the entry.
  void touchEvent();

  const LockedEntry& lock() const { return lock_; }
  const std::shared_ptr<platform::ImageObject>& icon() const { return icon_; }

 private:
  LockedEntryControl(AppContext& ctx, LockedEntry lock, std::optional<std::string> target,
                     Parts parts)
      : ctx_(ctx), lock_(std::move(lock)), target_(std::move(target)), parts_(std::move(parts)) {}
  void reply(std::optional<int> button);

  AppContext& ctx_;
  LockedEntry lock_;
  std::optional<std::string> target_;
  Parts parts_;
  std::shared_ptr<platform::ImageObject> icon_;
};

}  // namespace app
