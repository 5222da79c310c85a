/*
 * Builds the page tables for three question papers and three solutions. Each scene name has to
 * equal a target in the sample paper menus: "samplePaper/a1", for example, is what button1 of the
 * solutions list opens. The files of a page are listed from top to bottom, each with its own
 * offsets.
 */
#include "app/samplePaper/SamplePaperPages.h"

#include "app/shared/PageFolder.h"

namespace app {

std::vector<PageScene> samplePaperPages() {
  // The files are named per paper, not after the scene: every one is written out.
  const PageFolder papers{"samplePaper/", "samplePaper/quest", {}};
  // The two folders differ in their back target alone, so the choice between papers.page and
  // solutions.page decides which list a page returns to. A solution built through papers would
  // lead back to the question papers.
  const PageFolder solutions{"samplePaper/", "samplePaper/sol", {}};
  // clang-format off
  return {
  //             scene                opened by                   images: file (xOffset, yOffset)                                                                                         topPadding bottomPadding friction
  papers.page(   "samplePaper/cbse1", "CBSE Question Paper 2015", {{"cbse1.png", 0, 2950}, {"cbse2.png", 0, 8830}},                                                                       100,       -1700,        1),
  papers.page(   "samplePaper/sp1",   "Sample Question Paper-1",  {{"sp1.png", -10, 2450}, {"sp2.png", -10, 8300}},                                                                       100,       -1550,        1),
  papers.page(   "samplePaper/sp2",   "Sample Question Paper-2",  {{"sp3.png", -10, 2650}, {"sp4.png", -10, 8650}},                                                                       100,       -1600,        1),
  solutions.page("samplePaper/a1",    "CBSE Paper-1 Solution",    {{"a1.png", -10, 2800}, {"a2.png", -10, 9950}, {"a3.png", -10, 17650}, {"a4.png", -10, 24750}, {"a5.png", -10, 29620}}, 100,       -1600,        1),
  solutions.page("samplePaper/a2",    "Sample Paper-1 Solution",  {{"aq1.png", 0, 3250}, {"aq2.png", 0, 10450}, {"aq3.png", 0, 17500}, {"aq4.png", 0, 23200}},                            100,       -1830,        1),
  solutions.page("samplePaper/a3",    "Sample Paper-2 Solution",  {{"aqq1.png", 0, 3050}, {"aqq2.png", 0, 9950}, {"aqq3.png", 0, 16720}, {"aqq4.png", 0, 22600}},                         100,       -1730,        1),
  };
  // clang-format on
}

}  // namespace app
