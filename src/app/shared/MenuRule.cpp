/*
 * Expands compact rows into full menu entries. The names that differ are checked against the rows
 * first; then each row, in order, takes every geometry field from its own exception or else from
 * the rule. A fault in a table ends the process with a line on the error stream.
 */
#include "app/shared/MenuRule.h"

#include <cstdlib>
#include <iostream>
#include <utility>

namespace app {

namespace {

[[noreturn]] void tableFault(const std::string& sceneName, const std::string& what) {
  std::cerr << "menu table " << sceneName << ": " << what << "\n";
  std::abort();
}

// The first match wins if a name is listed twice. The result points into the caller's list.
const EntryGeometry* differenceOf(const std::vector<Differing>& differing,
                                  const std::string& name) {
  for (const Differing& d : differing) {
    for (const std::string& n : d.names) {
      if (n == name) return &d.geometry;
    }
  }
  return nullptr;
}

}  // namespace

std::vector<MenuEntry> entriesByRule(const std::string& sceneName, const EntryRule& rule,
                                     std::vector<EntryRow> rows,
                                     const std::vector<Differing>& differing) {
  // This check must come before the loop below, which moves the names out of the rows.
  for (const Differing& d : differing) {
    for (const std::string& n : d.names) {
      bool found = false;
      for (const EntryRow& row : rows) found = found || row.name == n;
      if (!found) tableFault(sceneName, "no entry named " + n + " to differ from the rule");
    }
  }

  static const EntryGeometry followsRule;
  std::vector<MenuEntry> entries;
  double nextTop = rule.firstTop;
  for (EntryRow& row : rows) {
    const EntryGeometry* own = differenceOf(differing, row.name);
    const EntryGeometry& g = own ? *own : followsRule;
    const auto offsets = row.xOffset.forEach(row.captionLines.size());
    // tableFault does not return, so the offsets can be dereferenced further down.
    if (!offsets) tableFault(sceneName, row.name + ": xOffsets and caption lines differ in number");

    MenuEntry e;
    e.name = std::move(row.name);
    for (std::size_t i = 0; i < row.captionLines.size(); ++i) {
      e.captionLines.push_back(CaptionLine{std::move(row.captionLines[i]), (*offsets)[i]});
    }
    e.captionSize = g.captionSize.value_or(rule.captionSize);
    e.left = EntryLeft{g.left.value_or(rule.left), false};
    if (g.top) {
      // An own top leaves nextTop alone: if the fifth of six rows has top 960, the others stand at
      // 260, 410, 560, 710 and 860.
      e.top = *g.top;
    } else {
      e.top = nextTop;
      nextTop += rule.step;
    }
    e.width = g.width.value_or(rule.width);
    e.height = g.height.value_or(rule.height);
    e.targetScene = std::move(row.targetScene);
    e.locked = std::move(row.lock);
    entries.push_back(std::move(e));
  }
  return entries;
}

}  // namespace app
