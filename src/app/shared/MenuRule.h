#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/shared/MenuTable.h"
#include "app/shared/XOffsets.h"

namespace app {

// The menu table form that gives the entries' geometry once, as a rule, and names the entries
// that differ from it. A row then holds only what the menu's table holds:
//
//   menu.entries = entriesByRule(menu.sceneName, {.left = 30, .width = 710}, {
//   // name       caption lines             xOffset target                      lock
//     {"button1", {"Resources and ..."},    -4,     "questionbank/resources/resources"},
//     {"button3", {"Water Resources"},      -4,     "questionbank/water/water", LockedEntry{...}},
//   }, {{{"button5"}, {.top = 960}}});

struct EntryRule {
  double left = 0;
  double width = 780;
  double height = 150;
  double captionSize = 45;
  double firstTop = 260;  // the top of the first entry whose top the rule gives
  double step = 150;      // each next such entry this much lower
};

// The geometry of entries that differ from the rule; an unset field follows the rule. An entry
// with a top of its own is not counted among the rule's tops.
struct EntryGeometry {
  std::optional<double> left = std::nullopt;
  std::optional<double> top = std::nullopt;
  std::optional<double> width = std::nullopt;
  std::optional<double> height = std::nullopt;
  std::optional<double> captionSize = std::nullopt;
};

struct Differing {
  std::vector<std::string> names;
  EntryGeometry geometry;
};

// One row in the table's column order. `xOffset` is one value for every caption line or one
// per line (a table's "-4 / 24"); a targetScene of std::nullopt makes a heading.
struct EntryRow {
  std::string name;
  std::vector<std::string> captionLines;
  XOffsets xOffset;
  std::optional<std::string> targetScene;
  std::optional<LockedEntry> lock = std::nullopt;
};

// The entries of the rows in their order. A differing name that no row has, or an xOffset list
// of another length than its caption, is a fault in the table: the program stops, naming the
// scene.
std::vector<MenuEntry> entriesByRule(const std::string& sceneName, const EntryRule& rule,
                                     std::vector<EntryRow> rows,
                                     const std::vector<Differing>& differing = {});

}  // namespace app
