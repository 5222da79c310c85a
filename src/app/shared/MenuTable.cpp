/*
 * Turns table rows into menu entries and adjusts captions by entry name, so a row must be in the
 * menu before its offset is set.
 */
#include "app/shared/MenuTable.h"

#include <cstdlib>
#include <iostream>
#include <utility>

namespace app {

MenuEntry menuEntry(std::string name, std::vector<std::string> caption, double captionSize,
                    EntryLeft left, double top, double width, double height,
                    std::optional<std::string> targetScene, std::optional<LockedEntry> locked) {
  MenuEntry entry;
  entry.name = std::move(name);
  // The offset stays unset, which differs from 0: an unset line follows the menu's captionXOffset,
  // -4 by default.
  for (std::string& text : caption) entry.captionLines.push_back(CaptionLine{std::move(text), {}});
  entry.captionSize = captionSize;
  entry.left = left;
  entry.top = top;
  entry.width = width;
  entry.height = height;
  entry.targetScene = std::move(targetScene);
  entry.locked = std::move(locked);
  return entry;
}

MenuEntry menuEntry(std::string name, std::vector<std::string> caption, double captionSize,
                    double left, double top, double width, double height,
                    std::optional<std::string> targetScene, std::optional<LockedEntry> locked) {
  // A plain number is a fixed x: 40 means x = 40, not 40 units right of the screen's edge.
  return menuEntry(std::move(name), std::move(caption), captionSize, EntryLeft{left, false}, top,
                   width, height, std::move(targetScene), std::move(locked));
}

void setCaptionOffset(MenuScene& menu, const std::string& entryName, double xOffset) {
  for (MenuEntry& entry : menu.entries) {
    if (entry.name == entryName) {
      for (CaptionLine& line : entry.captionLines) line.xOffset = xOffset;
      // Stops at the first match, so a second entry of the same name would keep its offsets.
      return;
    }
  }
  // A caption offset for an entry the menu does not hold is a fault in the table.
  std::cerr << "menu table " << menu.sceneName << ": no entry named " << entryName
            << " to set a caption offset on\n";
  std::abort();
}

}  // namespace app
