/*
 * Describes three menus as data: a section menu and the two lists it leads to, whose back targets
 * return to it. standingMenu gives each its names and takes the scroll area away, then
 * entriesByRule lays the rows out from one shared rule. The points label and the note are set on
 * the two menus that hold a locked entry, because a purchase refreshes the one and a refusal shows
 * the other.
 */
#include "app/samplePaper/SamplePaperMenus.h"

#include "app/shared/MenuRule.h"

namespace app {

namespace {

// Nothing scrolls on these menus: the tops are measured from the real screen's top edge.
constexpr EntryRule standingRule{.left = 50, .width = 680, .height = 150, .captionSize = 45};

MenuScene standingMenu(std::string sceneName, std::string backTarget) {
  MenuScene menu;
  menu.sceneName = std::move(sceneName);
  menu.backTarget = std::move(backTarget);
  // With no scroll area, MenuScreen puts the entries straight into its own view and uses the touch
  // handler that never hands a touch to a list.
  menu.scrollArea = std::nullopt;
  return menu;
}

MenuScene sectionMenu() {
  MenuScene menu = standingMenu("samplePaper/samplePaper", "menu");
  menu.openedBy = "Sample papers";
  menu.pointsLabel = PointsLabelPlacement::besideBack;
  menu.notEnoughNote = NoteStyle::belowList;
  // clang-format off
  menu.entries = entriesByRule(menu.sceneName, standingRule, {
  // name       caption lines                xOffset target               lock
    {"button1", {"Sample Question Papers"},  0,      "samplePaper/quest"},
    {"button2", {"Sample Papers Solutions"}, 0,      "samplePaper/sol",   LockedEntry{"isSolEnabled", 700, 0.65, TapLine::everyEvent}},
  });
  // clang-format on
  return menu;
}

// The shared rule leaves firstTop and step at their defaults, so the three rows stand at 260, 410
// and 560; at a height of 150 they touch without overlapping.
MenuScene questionPapersMenu() {
  MenuScene menu = standingMenu("samplePaper/quest", "samplePaper/samplePaper");
  menu.openedBy = "Sample Question Papers";
  menu.pointsLabel = PointsLabelPlacement::besideBack;
  menu.notEnoughNote = NoteStyle::belowList;
  menu.showLine = "Hey";
  // clang-format off
  menu.entries = entriesByRule(menu.sceneName, standingRule, {
  // name       caption lines                 xOffset target               lock
    {"button1", {"CBSE Question Paper 2015"}, 0,      "samplePaper/cbse1", LockedEntry{"isCBSEQuestEnabled", 300, 0.58, TapLine::yes}},
    {"button2", {"Sample Question Paper-1"},  0,      "samplePaper/sp1"},
    {"button3", {"Sample Question Paper-2"},  0,      "samplePaper/sp2"},
  });
  // clang-format on
  return menu;
}

MenuScene solutionsMenu() {
  MenuScene menu = standingMenu("samplePaper/sol", "samplePaper/samplePaper");
  menu.openedBy = "Sample Papers Solutions";
  // Makes menuSceneDef add a first-load step that replaces the live profile with a fresh load.
  menu.reloadsProfile = true;
  // clang-format off
  menu.entries = entriesByRule(menu.sceneName, standingRule, {
  // name       caption lines                xOffset target
    {"button1", {"CBSE Paper-1 Solution"},   0,      "samplePaper/a1"},
    {"button2", {"Sample Paper-1 Solution"}, 0,      "samplePaper/a2"},
    {"button3", {"Sample Paper-2 Solution"}, 0,      "samplePaper/a3"},
  });
  // clang-format on
  return menu;
}

}  // namespace

std::vector<MenuScene> samplePaperMenus() {
  return {sectionMenu(), questionPapersMenu(), solutionsMenu()};
}

}  // namespace app
