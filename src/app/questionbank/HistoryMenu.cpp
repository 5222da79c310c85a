/*
 * Builds the History menu from the shared subject values and five rows written out in full, two of
 * them with a lock.
 */
#include "app/questionbank/HistoryMenu.h"

#include "app/questionbank/SubjectMenu.h"

namespace app {

MenuScene historyMenu() {
  MenuScene menu = subjectMenu("questionbank/history");
  menu.openedBy = "History";
  // The label, the note and the profile reload accompany the locked rows "button3" and "button5".
  // The note goes below the list here, while Geography puts it on the footer.
  menu.pointsLabel = PointsLabelPlacement::besideBack;
  menu.notEnoughNote = NoteStyle::belowList;
  // Each row states its own geometry, so inserting one means moving the tops of those after it by
  // 150.
  menu.reloadsProfile = true;

  // clang-format off
  menu.entries = {
  //        name       caption                                 size left top  width height targetScene                        lock
  menuEntry("button1", {"The Making of a Global World"},       45,  0,   260, 780,  150,   "questionbank/theMaking/theMaking"),
  menuEntry("button2", {"The Age of Industrialisation"},       45,  0,   410, 780,  150,   "questionbank/age/age"),
  menuEntry("button3", {"Work, Life and Leisure"},             45,  0,   560, 780,  150,   "questionbank/work/work",          LockedEntry{"isWorkEnabled", 500, 0.65, TapLine::yes}),
  menuEntry("button4", {"Print Culture and the Modern World"}, 45,  0,   710, 780,  150,   "questionbank/print/print"),
  menuEntry("button5", {"Novels, Society and History"},        45,  0,   860, 780,  150,   "questionbank/novels/novels",      LockedEntry{"isNovelsEnabled", 500, 0.65, TapLine::yes}),
  };
  // clang-format on
  return menu;
}

}  // namespace app
