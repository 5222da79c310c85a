#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/shared/ScrollArea.h"

namespace app {

// A menu as data, in the form the screen tables are written: one row per entry in creation
// order. The generic MenuScreen builds and runs any of them.

struct CaptionLine {
  std::string text;               // shown exactly, blanks included
  std::optional<double> xOffset;  // centre at 384 + xOffset; unset: the menu's rule
};

// Whether a locked entry's tap writes "Transaction is being proceeding" first.
enum class TapLine { no, yes, everyEvent };

struct LockedEntry {
  std::string flag;  // a UserProfile flag
  double cost = 0;
  double iconFactor = 0.65;
  TapLine tapLine = TapLine::no;
};

// x of an entry's left edge: a number, or that many units right of the real screen's left edge.
struct EntryLeft {
  double value = 0;
  bool fromScreenEdge = false;
};
inline EntryLeft screenLeftPlus(double v) {
  return EntryLeft{v, true};
}

struct MenuEntry {
  std::string name;
  std::vector<CaptionLine> captionLines;
  double captionSize = 45;
  EntryLeft left;
  double top = 0;
  double width = 0;
  double height = 0;
  std::optional<std::string> targetScene;  // none: a heading
  std::optional<LockedEntry> locked;
  // The caption is the button's own label, centred on it and white in both states.
  bool captionIsButtonLabel = false;
};

enum class PointsLabelPlacement { besideBack, atScreenLeft };
enum class NoteStyle { onFooter, belowList };

// The home menu's header image, put into the scroll area after the entries up to and
// including `afterEntry` and their captions.
struct HeaderImage {
  std::string path;
  double xFromScreenLeft = 0;    // centre x = L + this
  double yFractionOfHeight = 0;  // centre y = this * H
  double xScale = 1;
  double yScale = 1;
  std::string afterEntry;
  // Where the image, at its loaded size, would lie over an entry with the list at rest, it is
  // centred instead in the room between the area's top and the first entry; where that room is
  // too low, it is scaled down, keeping its shape, to fill the room's height.
  bool clearOfEntries = false;
};

// The order in which a scrolling menu's pieces go into its scroll area.
enum class ScrollOrder {
  // every entry, then every caption, then the lock icons, then the note or notice
  entriesThenCaptions,
  // the topic entries, the one-mark entry, the topic captions, then the one-mark caption
  oneMarkAfterTopics,
};

struct MenuScene {
  std::string sceneName;
  std::optional<std::string> backTarget;  // none on the home menu
  // The caption of the entry that opens it (two lines joined by " / "), written beside the
  // menu's own values so that a reader can check it against the entry; empty on the home menu.
  std::string openedBy;
  std::vector<MenuEntry> entries;
  std::optional<ScrollArea> scrollArea;  // none: entries stand on the screen, one handler each
  std::optional<PointsLabelPlacement> pointsLabel;
  std::optional<NoteStyle> notEnoughNote;
  bool mergedNotice = false;
  std::optional<HeaderImage> headerImage;
  bool reloadsProfile = false;
  bool chapterInterstitial = false;
  // The caption lines' xOffset where a line sets none.
  double captionXOffset = -4;
  ScrollOrder scrollOrder = ScrollOrder::entriesThenCaptions;
  // The frame's width, height and centre come from the start-up values _x and _y rather than
  // the display (the same numbers; one chapter menu does it this way).
  bool frameFromStartupValues = false;
  // A console line written by show before the transition in, at every entry.
  std::optional<std::string> showLine;
};

// One row of the menu table form, in its column order. `caption` holds the line texts, the upper
// line first; their xOffset is left to the menu's rule (see setCaptionOffset for the exceptions).
// A targetScene of std::nullopt makes a heading.
MenuEntry menuEntry(std::string name, std::vector<std::string> caption, double captionSize,
                    EntryLeft left, double top, double width, double height,
                    std::optional<std::string> targetScene,
                    std::optional<LockedEntry> locked = std::nullopt);
MenuEntry menuEntry(std::string name, std::vector<std::string> caption, double captionSize,
                    double left, double top, double width, double height,
                    std::optional<std::string> targetScene,
                    std::optional<LockedEntry> locked = std::nullopt);

// Sets the xOffset of every line of the named entry's caption.
void setCaptionOffset(MenuScene& menu, const std::string& entryName, double xOffset);

}  // namespace app
