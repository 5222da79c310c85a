/*
 * Builds the four subject menus of the NCERT solutions as scene tables. Each builder starts from
 * subjectMenu, which supplies the common back target and scroll area, then adds the caption that
 * opens the menu and one hand-placed row per chapter. ncertSubjectMenus gathers the results. The
 * builders share no state, so each call makes its tables afresh.
 */
#include "app/ncertSol/NcertSubjectMenus.h"

namespace app {

namespace {

// Leaves openedBy and the entries at their defaults, so each caller has to set both.
MenuScene subjectMenu(const std::string& sceneName) {
  MenuScene menu;
  menu.sceneName = sceneName;
  menu.backTarget = "ncertSol/ncertSol";
  menu.scrollArea = ScrollArea{
      .left = 0, .topPadding = 0, .bottomPadding = 0, .friction = defaultFriction, .bounce = true};
  return menu;
}

// The rows here start at left 0 and are 780 wide, against 30 and 710 in the other three menus.
// Tops rise by the row height of 150, so rows touch without overlapping: the last runs from 860 to
// 1010, where a sixth would begin.
MenuScene historyMenu() {
  MenuScene menu = subjectMenu("ncertSol/history");
  menu.openedBy = "History";
  // clang-format off
  menu.entries = {
  //        name       caption                                 size left top  width height targetScene
  menuEntry("button1", {"The Making of a Global World"},       45,  0,   260, 780,  150,   "ncertSol/theMaking/theMaking"),
  menuEntry("button2", {"The Age of Industrialisation"},       45,  0,   410, 780,  150,   "ncertSol/age/age"),
  menuEntry("button3", {"Work, Life and Leisure"},             45,  0,   560, 780,  150,   "ncertSol/work/work"),
  menuEntry("button4", {"Print Culture and the Modern World"}, 45,  0,   710, 780,  150,   "ncertSol/print/print"),
  menuEntry("button5", {"Novels, Society and History"},        45,  0,   860, 780,  150,   "ncertSol/novels/novels"),
  };
  // clang-format on
  return menu;
}

MenuScene politicalScienceMenu() {
  MenuScene menu = subjectMenu("ncertSol/politicalScience");
  menu.openedBy = "Political Science";
  // clang-format off
  menu.entries = {
  //        name       caption                         size left top  width height targetScene
  menuEntry("button1", {"Power Sharing"},              45,  30,  260, 710,  150,   "ncertSol/power/power"),
  menuEntry("button2", {"Federalism"},                 45,  30,  410, 710,  150,   "ncertSol/federalism/federalism"),
  menuEntry("button3", {"Democracy and Diversity"},    45,  30,  560, 710,  150,   "ncertSol/democracy/democracy"),
  menuEntry("button4", {"Gender, Religion and Caste"}, 45,  30,  710, 710,  150,   "ncertSol/gender/gender"),
  };
  // clang-format on
  return menu;
}

MenuScene geographyMenu() {
  MenuScene menu = subjectMenu("ncertSol/geography");
  menu.openedBy = "Geography";
  // The points label and the footer note go with the locked "Agriculture" row below. The other
  // three menus have no locked row and leave both settings alone.
  menu.pointsLabel = PointsLabelPlacement::besideBack;
  menu.notEnoughNote = NoteStyle::onFooter;

  // clang-format off
  menu.entries = {
  //        name       caption                            size left top  width height targetScene                         lock
  menuEntry("button1", {"Resources and Development"},     45,  30,  260, 710,  150,   "ncertSol/resource/resource"),
  menuEntry("button2", {"Forest and Wildlife Resources"}, 45,  30,  410, 710,  150,   "ncertSol/forests/forests"),
  menuEntry("button3", {"Water Resources"},               45,  30,  560, 710,  150,   "ncertSol/water/water"),
  menuEntry("button4", {"Agriculture"},                   45,  30,  710, 710,  150,   "ncertSol/agriculture/agriculture", LockedEntry{"isAgriEnabled", 200, 0.7, TapLine::yes}),
  };
  // clang-format on
  return menu;
}

MenuScene economicsMenu() {
  MenuScene menu = subjectMenu("ncertSol/economics");
  menu.openedBy = "Economics";
  // clang-format off
  menu.entries = {
  //        name       caption                            size left top  width height targetScene
  menuEntry("button1", {"Development"},                   45,  30,  260, 710,  150,   "ncertSol/dev/dev"),
  menuEntry("button2", {"Sectors of the Indian Economy"}, 45,  30,  410, 710,  150,   "ncertSol/sectors/sectors"),
  };
  // clang-format on
  return menu;
}

}  // namespace

// The braced list copies each menu into the vector, so MenuScene has to stay copyable.
std::vector<MenuScene> ncertSubjectMenus() {
  return {historyMenu(), politicalScienceMenu(), geographyMenu(), economicsMenu()};
}

}  // namespace app
