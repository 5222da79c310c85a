/*
 * Counts things in the scene catalogue's JSON and compares each count, least value or greatest
 * value with a table of expected figures. Catalogue copies the JSON and lists its scenes; the
 * counting helpers turn a predicate into a list of names, and figures() pairs such a query with
 * the number it must give. The one test walks the table in order and uses describe and byScene to
 * say what it found when a row fails. Each counted name begins with its scene, which is what ties
 * the counters to that report.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/SceneCatalogue.h"

// The whole catalogue held to the figures that describe the app as a whole: how many scenes,
// menus, pages, entries and images there are, and how many take each value. A row copied wrong
// anywhere in the tables moves one of these figures, which no test of a single screen sees.
// Each row names its figure in the words it was given in; a failing row prints what it found.

namespace {

using Json = nlohmann::ordered_json;

// A light view of one catalogue entry: data points into Catalogue::json, so a Scene, also one
// returned by where(), is valid as long as that Catalogue lives and its json is unchanged.
struct Scene {
  std::string name;
  const Json* data;
  std::string kind() const { return data->at("kind"); }
  bool isMenu() const { return kind() == "menu"; }
  bool isPage() const { return kind() == "page"; }
  // The key may be missing or hold null, and both mean no area. contains() must come first, since
  // operator[] on const JSON cannot add a missing key and its behaviour is then undefined.
  bool hasArea() const { return data->contains("scrollArea") && !(*data)["scrollArea"].is_null(); }
};

// Owns the JSON that the scenes point into. The scenes of a copied Catalogue would still point
// into the first one's json, so pass it by reference, as the counters do.
struct Catalogue {
  Json json = app::catalogueJson().at("scenes");
  std::vector<Scene> scenes;
  Catalogue() {
    for (const auto& [name, data] : json.items()) scenes.push_back(Scene{name, &data});
  }
  // Keeps catalogue order, so scenes come out in the same sequence from each query.
  template <class Pred>
  std::vector<Scene> where(Pred pred) const {
    std::vector<Scene> out;
    for (const Scene& s : scenes) {
      if (pred(s)) out.push_back(s);
    }
    return out;
  }
  std::vector<Scene> menus() const {
    return where([](const Scene& s) { return s.isMenu(); });
  }
  std::vector<Scene> pages() const {
    return where([](const Scene& s) { return s.isPage(); });
  }
  std::vector<Scene> areas() const {
    return where([](const Scene& s) { return s.hasArea(); });
  }
};

// What a row counts: one name per counted thing ("scene", "scene button3", "scene image 2").
using Counted = std::vector<std::string>;

// Either count or value answers a row. Rows for a least or greatest value pass nullptr as count,
// and the test looks at value first, so the empty count is not called. Rows that name their scenes
// pass nullptr as value to reach named; the number found is still compared with expected there.
struct Figure {
  std::string words;
  double expected;
  // The things counted; the figure is their number unless `value` is set.
  std::function<Counted(const Catalogue&)> count;
  // For a figure that is not a count (a least or greatest value): the value found.
  std::function<double(const Catalogue&)> value = nullptr;
  // Where the figure names its scenes: exactly these, no other.
  std::set<std::string> named = {};
};

// --- ways of counting ---------------------------------------------------------------------------

Counted scenesWhere(const std::vector<Scene>& from, const std::function<bool(const Json&)>& pred) {
  // Items are bare scene names without a space, which is how byScene knows that it need not print
  // a count of one.
  Counted out;
  for (const Scene& s : from) {
    if (pred(*s.data)) out.push_back(s.name);
  }
  return out;
}

// Each item is the scene name, a space and the entry name, as in "menu button3". The test and
// byScene cut at the first space to get the scene back, so scene names must not contain one.
Counted entriesWhere(const Catalogue& c, const std::function<bool(const Json&)>& pred) {
  Counted out;
  for (const Scene& m : c.menus()) {
    for (const Json& e : (*m.data)["entries"]) {
      if (pred(e)) out.push_back(m.name + " " + e["name"].get<std::string>());
    }
  }
  return out;
}

// Caption lines laid over their entries (a button's own label carries no offset).
Counted linesWhere(const Catalogue& c, const std::function<bool(const Json&)>& pred) {
  Counted out;
  for (const Scene& m : c.menus()) {
    for (const Json& e : (*m.data)["entries"]) {
      if (e["captionIsButtonLabel"]) continue;
      int n = 0;
      for (const Json& line : e["captionLines"]) {
        ++n;
        if (pred(line)) {
          out.push_back(m.name + " " + e["name"].get<std::string>() + " line " + std::to_string(n));
        }
      }
    }
  }
  return out;
}

Counted imagesWhere(const Catalogue& c, const std::function<bool(const Json&)>& pred) {
  Counted out;
  for (const Scene& p : c.pages()) {
    // n is the image's place in the page's list, which can differ from the number in its file name
    // on pages outside the naming rule.
    int n = 0;
    for (const Json& image : (*p.data)["images"]) {
      ++n;
      if (pred(image)) out.push_back(p.name + " image " + std::to_string(n));
    }
  }
  return out;
}

Counted areasWhere(const Catalogue& c, const std::function<bool(const Json&)>& pred) {
  return scenesWhere(c.areas(), [&](const Json& s) { return pred(s["scrollArea"]); });
}
// A menu may have a null area, as the three sample-paper menus do; without the null test a
// predicate that indexes the area by key would throw.
Counted menuAreasWhere(const Catalogue& c, const std::function<bool(const Json&)>& pred) {
  return scenesWhere(c.menus(), [&](const Json& s) {
    return !s["scrollArea"].is_null() && pred(s["scrollArea"]);
  });
}
// No null test here, since each page is expected to have an area: 29 menus less the 3 without one
// leave 26, and 26 + 155 pages make the 181 areas of the table.
Counted pageAreasWhere(const Catalogue& c, const std::function<bool(const Json&)>& pred) {
  return scenesWhere(c.pages(), [&](const Json& s) { return pred(s["scrollArea"]); });
}

// Only the first part of the name counts: "questionbank/age/age" belongs to "questionbank", and a
// name without a slash, such as "menu", to the empty folder, which stands for the root. The seven
// folder rows add up to 3 + 4 + 1 + 1 + 153 + 20 + 9 = 191, so by the table no scene lies anywhere
// else.
Counted inFolder(const Catalogue& c, const std::string& folder) {
  Counted out;
  for (const Scene& s : c.scenes) {
    const auto slash = s.name.rfind('/');
    const std::string top = slash == std::string::npos ? "" : s.name.substr(0, s.name.find('/'));
    if (top == folder) out.push_back(s.name);
  }
  return out;
}

Counted pagesShowing(const Catalogue& c, std::size_t n) {
  return scenesWhere(c.pages(), [n](const Json& p) { return p["images"].size() == n; });
}

// An entry placed from the screen edge is left out, because its left is not comparable with the
// others; the row for single entries handles it. With that row's 8, the shapes 14 + 86 + 21 + 34 +
// 15 + 8 + 5 account for the 191 entries.
Counted entriesShaped(const Catalogue& c, double left, double width, double height) {
  return entriesWhere(c, [=](const Json& e) {
    return !e["leftFromScreenEdge"] && e["left"] == left && e["width"] == width &&
           e["height"] == height;
  });
}

// The file number must equal the place in the list: scene "x/y" needs "x/y1.png", then "x/y2.png".
// The same files in another order break the rule, while a page with no images would pass.
bool followsNamingRule(const std::string& scene, const Json& page) {
  int n = 0;
  for (const Json& image : page["images"]) {
    if (image["path"] != scene + std::to_string(++n) + ".png") return false;
  }
  return true;
}

// Each yOffset must be strictly greater than the one before, so two images at the same height
// fail. The start value lies far below the least offset in the table, -500, so the first image
// passes.
bool listedTopDown(const Json& page) {
  double last = -1e300;
  for (const Json& image : page["images"]) {
    if (image["yOffset"].get<double>() <= last) return false;
    last = image["yOffset"];
  }
  return true;
}

// A page with one image passes by comparison with itself, so 67 of the 113 pages in the table are
// one-image pages and 46 have several images in line.
bool allImagesShareXOffset(const Json& page) {
  const Json& images = page["images"];
  return std::all_of(images.begin(), images.end(),
                     [&](const Json& i) { return i["xOffset"] == images[0]["xOffset"]; });
}

// Takes the list-making function itself, or a lambda that fills in a field name. An empty list
// leaves the start value of 1e300, which matches no figure, so a query that finds nothing fails
// its row instead of passing.
template <class Get>
double least(const Catalogue& c, Get get) {
  double v = 1e300;
  for (double x : get(c)) v = std::min(v, x);
  return v;
}
template <class Get>
double greatest(const Catalogue& c, Get get) {
  double v = -1e300;
  for (double x : get(c)) v = std::max(v, x);
  return v;
}

std::vector<double> entryTops(const Catalogue& c) {
  std::vector<double> v;
  for (const Scene& m : c.menus()) {
    for (const Json& e : (*m.data)["entries"]) v.push_back(e["top"]);
  }
  return v;
}
std::vector<double> entryCounts(const Catalogue& c) {
  std::vector<double> v;
  for (const Scene& m : c.menus()) v.push_back(static_cast<double>((*m.data)["entries"].size()));
  return v;
}
std::vector<double> imageField(const Catalogue& c, const char* field) {
  std::vector<double> v;
  for (const Scene& p : c.pages()) {
    for (const Json& i : (*p.data)["images"]) v.push_back(i[field]);
  }
  return v;
}
// The field must be a number on each page, since converting a JSON null to double throws;
// friction, which is null on one page, cannot be read this way.
std::vector<double> pageAreaField(const Catalogue& c, const char* field) {
  std::vector<double> v;
  for (const Scene& p : c.pages()) v.push_back((*p.data)["scrollArea"][field]);
  return v;
}
std::vector<double> imageCounts(const Catalogue& c) {
  std::vector<double> v;
  for (const Scene& p : c.pages()) v.push_back(static_cast<double>((*p.data)["images"].size()));
  return v;
}

// The most frequent value of a page field, and on how many pages.
std::pair<double, int> mostFrequentBottomPadding(const Catalogue& c) {
  // Counts how many pages share each value. On a tie max_element keeps the first, and the map is
  // sorted by key, so the smallest value wins. At least one page must exist, as the result is
  // dereferenced.
  std::map<double, int> n;
  for (double v : pageAreaField(c, "bottomPadding")) ++n[v];
  auto best = std::max_element(n.begin(), n.end(),
                               [](const auto& a, const auto& b) { return a.second < b.second; });
  return *best;
}

// A field that is missing or null counts as no match instead of an error, which the unset friction
// needs. Numbers compare by value, so JSON 1 equals 1.0, whichever way the catalogue holds it.
bool is(const Json& j, const char* field, double v) {
  return j.contains(field) && j[field].is_number() && j[field] == v;
}

// Several groups of rows split the same things by one property, and their numbers must add up to
// the total: topPadding 0 and 100 give 11 + 15 = 26 menu areas, the captionSize rows 14 + 119 + 57
// + 1 = 191 entries. A change to a scene can therefore move several rows. The rows for images per
// page tie two totals together: their pages add up to 155, and each number times its pages, 67 x 1
// + 32 x 2 + 15 x 3 and so on, to 403 images.
std::vector<Figure> figures() {
  using C = const Catalogue&;
  using J = const Json&;
  return {
      // --- scenes, their kinds and folders ----------------------------------------------------
      {"191 scenes", 191, [](C c) { return scenesWhere(c.scenes, [](J) { return true; }); }},
      {"menu screens: 29", 29, [](C c) { return scenesWhere(c.menus(), [](J) { return true; }); }},
      {"content pages: 155", 155,
       [](C c) { return scenesWhere(c.pages(), [](J) { return true; }); }},
      {"three scenes lie at the root (aa, menu, points)",
       3,
       [](C c) { return inFolder(c, ""); },
       nullptr,
       {"aa", "menu", "points"}},
      {"welcomeScreen/ holds 4", 4, [](C c) { return inFolder(c, "welcomeScreen"); }},
      {"contactUs/ holds 1", 1, [](C c) { return inFolder(c, "contactUs"); }},
      {"tips/ holds 1", 1, [](C c) { return inFolder(c, "tips"); }},
      {"questionbank/ holds 153", 153, [](C c) { return inFolder(c, "questionbank"); }},
      {"ncertSol/ holds 20", 20, [](C c) { return inFolder(c, "ncertSol"); }},
      {"samplePaper/ holds 9", 9, [](C c) { return inFolder(c, "samplePaper"); }},
      {"ProfileReload in nine modules",
       9,
       [](C c) {
         // value() supplies false where a scene lacks the key, as this row runs over scenes of
         // every kind; the menu rows index the key directly and need it present. The nine are the
         // seven menus of the later row plus aa and points.
         return scenesWhere(c.scenes, [](J s) { return s.value("reloadsProfile", false); });
       },
       nullptr,
       {"aa", "menu", "points", "questionbank/history", "questionbank/geography",
        "questionbank/politicalScience", "questionbank/democracy/democracy",
        "questionbank/theMaking/theMaking", "samplePaper/sol"}},
      {"ChapterInterstitial in sixteen modules", 16,
       [](C c) {
         return scenesWhere(c.scenes, [](J s) { return s.value("chapterInterstitial", false); });
       }},

      // --- the frame and the scroll areas -------------------------------------------------------
      {"the ScrollArea holds the content of 181 screens", 181,
       [](C c) { return scenesWhere(c.areas(), [](J) { return true; }); }},
      {"menus without a scroll area: the three sample-paper menus",
       3,
       [](C c) { return scenesWhere(c.menus(), [](J s) { return s["scrollArea"].is_null(); }); },
       nullptr,
       {"samplePaper/samplePaper", "samplePaper/quest", "samplePaper/sol"}},
      {"fixedBottomBar: true on six pages, those of the Power Sharing chapter", 6,
       [](C c) { return scenesWhere(c.pages(), [](J s) { return s["fixedBottomBar"] == true; }); }},
      {"left 0 on 166 areas", 166,
       [](C c) { return areasWhere(c, [](J a) { return is(a, "left", 0); }); }},
      {"left -20 on 3 areas", 3,
       [](C c) { return areasWhere(c, [](J a) { return is(a, "left", -20); }); }},
      {"left -30 on 10 areas", 10,
       [](C c) { return areasWhere(c, [](J a) { return is(a, "left", -30); }); }},
      {"left -35 on 1 area", 1,
       [](C c) { return areasWhere(c, [](J a) { return is(a, "left", -35); }); }},
      {"left -40 on 1 area", 1,
       [](C c) { return areasWhere(c, [](J a) { return is(a, "left", -40); }); }},
      {"menus: topPadding 0 (11 menus)", 11,
       [](C c) { return menuAreasWhere(c, [](J a) { return is(a, "topPadding", 0); }); }},
      {"menus: topPadding 100 (15 menus)", 15,
       [](C c) { return menuAreasWhere(c, [](J a) { return is(a, "topPadding", 100); }); }},
      {"menus: bottomPadding 0 (11)", 11,
       [](C c) { return menuAreasWhere(c, [](J a) { return is(a, "bottomPadding", 0); }); }},
      {"menus: bottomPadding -100 (4)", 4,
       [](C c) { return menuAreasWhere(c, [](J a) { return is(a, "bottomPadding", -100); }); }},
      {"menus: bottomPadding -150 (10)", 10,
       [](C c) { return menuAreasWhere(c, [](J a) { return is(a, "bottomPadding", -150); }); }},
      {"menus: bottomPadding -290 (the home menu)",
       1,
       [](C c) { return menuAreasWhere(c, [](J a) { return is(a, "bottomPadding", -290); }); },
       nullptr,
       {"menu"}},
      {"friction 1 on 169 areas", 169,
       [](C c) { return areasWhere(c, [](J a) { return is(a, "friction", 1); }); }},
      {"friction unset on 12 areas",
       12,
       [](C c) { return areasWhere(c, [](J a) { return a["friction"].is_null(); }); },
       nullptr,
       {"menu", "questionbank/questionBank", "questionbank/history", "questionbank/geography",
        "questionbank/politicalScience", "questionbank/economics", "ncertSol/ncertSol",
        "ncertSol/history", "ncertSol/politicalScience", "ncertSol/geography", "ncertSol/economics",
        "questionbank/gender/public"}},
      {"bounce on for 179 areas", 179,
       [](C c) { return areasWhere(c, [](J a) { return a["bounce"] == true; }); }},
      {"bounce off on two pages, the tips page and the Geography map page",
       2,
       [](C c) { return areasWhere(c, [](J a) { return a["bounce"] == false; }); },
       nullptr,
       {"tips/tips", "questionbank/map/map"}},

      // --- menus -------------------------------------------------------------------------------
      {"191 entries in all", 191, [](C c) { return entriesWhere(c, [](J) { return true; }); }},
      {"2 to 24 entries: the fewest", 2, nullptr, [](C c) { return least(c, entryCounts); }},
      {"2 to 24 entries: the most", 24, nullptr, [](C c) { return greatest(c, entryCounts); }},
      {"pointsLabel atScreenLeft on menu",
       1,
       [](C c) {
         return scenesWhere(c.menus(), [](J s) { return s["pointsLabel"] == "atScreenLeft"; });
       },
       nullptr,
       {"menu"}},
      {"pointsLabel besideBack on the 11 menus that hold locked entries", 11,
       [](C c) {
         return scenesWhere(c.menus(), [](J s) { return s["pointsLabel"] == "besideBack"; });
       }},
      {"pointsLabel none on the other 17", 17,
       [](C c) { return scenesWhere(c.menus(), [](J s) { return s["pointsLabel"].is_null(); }); }},
      {"notEnoughNote on the 11 menus that hold locked entries", 11,
       [](C c) {
         return scenesWhere(c.menus(), [](J s) { return !s["notEnoughNote"].is_null(); });
       }},
      {"the 11 menus that hold locked entries", 11,
       [](C c) {
         // Counts menus, not entries: the 16 locked entries counted further down lie in these 11
         // menus, so a menu can hold more than one.
         return scenesWhere(c.menus(), [](J s) {
           return std::any_of(s["entries"].begin(), s["entries"].end(),
                              [](J e) { return !e["lock"].is_null(); });
         });
       }},
      {"mergedNotice true on age, print and work",
       3,
       [](C c) { return scenesWhere(c.menus(), [](J s) { return s["mergedNotice"] == true; }); },
       nullptr,
       {"questionbank/age/age", "questionbank/print/print", "questionbank/work/work"}},
      {"headerImage on menu only",
       1,
       [](C c) { return scenesWhere(c.menus(), [](J s) { return !s["headerImage"].is_null(); }); },
       nullptr,
       {"menu"}},
      {"reloadsProfile true on 7 menus",
       7,
       [](C c) { return scenesWhere(c.menus(), [](J s) { return s["reloadsProfile"] == true; }); },
       nullptr,
       {"menu", "questionbank/history", "questionbank/geography", "questionbank/politicalScience",
        "questionbank/democracy/democracy", "questionbank/theMaking/theMaking", "samplePaper/sol"}},
      {"chapterInterstitial true on the 15 chapter menus of the question bank", 15,
       [](C c) {
         return scenesWhere(c.menus(), [](J s) { return s["chapterInterstitial"] == true; });
       }},
      {"oneMark is the first entry of each of the 15 chapter menus", 15,
       [](C c) {
         return scenesWhere(c.menus(), [](J s) {
           // entries[0] goes by list order, so the one-mark entry must stay first; an entry put
           // before it drops that menu from the count.
           return s["chapterInterstitial"] == true && s["entries"][0]["name"] == "oneMark";
         });
       }},
      {"otherwise button1, button2 and so on, numbered in creation order without a gap", 191 - 15,
       [](C c) {
         Counted out;
         for (const Scene& m : c.menus()) {
           // n starts again for each menu and goes up for each entry but oneMark, whether it
           // matches or not. With button1, button3, button4 the second is compared with button2
           // and the third with button3, so a gap also loses the entries after it.
           int n = 0;
           for (J e : (*m.data)["entries"]) {
             if (e["name"] == "oneMark") continue;
             if (e["name"] == "button" + std::to_string(++n))
               out.push_back(m.name + " " + std::string(e["name"]));
           }
         }
         return out;
       }},
      {"top from 80", 80, nullptr, [](C c) { return least(c, entryTops); }},
      {"top to 3550", 3550, nullptr, [](C c) { return greatest(c, entryTops); }},
      {"height 80 for the 15 one-mark entries", 15,
       [](C c) { return entriesWhere(c, [](J e) { return e["height"] == 80; }); }},
      {"height 150 otherwise", 191 - 15,
       [](C c) { return entriesWhere(c, [](J e) { return e["height"] == 150; }); }},
      {"captionSize 60 on 14 entries", 14,
       [](C c) { return entriesWhere(c, [](J e) { return e["captionSize"] == 60; }); }},
      {"captionSize 45 on 119 entries", 119,
       [](C c) { return entriesWhere(c, [](J e) { return e["captionSize"] == 45; }); }},
      {"captionSize 35 on 57 entries", 57,
       [](C c) { return entriesWhere(c, [](J e) { return e["captionSize"] == 35; }); }},
      {"captionSize 32 on 1 entry", 1,
       [](C c) { return entriesWhere(c, [](J e) { return e["captionSize"] == 32; }); }},
      {"one caption line on 171 entries", 171,
       [](C c) { return entriesWhere(c, [](J e) { return e["captionLines"].size() == 1; }); }},
      {"two caption lines on 20 entries", 20,
       [](C c) { return entriesWhere(c, [](J e) { return e["captionLines"].size() == 2; }); }},
      {"targetScene none on 6 entries", 6,
       [](C c) { return entriesWhere(c, [](J e) { return e["targetScene"].is_null(); }); }},
      {"locked: 16 entries", 16,
       [](C c) { return entriesWhere(c, [](J e) { return !e["lock"].is_null(); }); }},
      {"entries at 85, 600, 150: 14", 14, [](C c) { return entriesShaped(c, 85, 600, 150); }},
      {"entries at 0, 780, 150: 86", 86, [](C c) { return entriesShaped(c, 0, 780, 150); }},
      {"entries at 30, 710, 150: 21", 21, [](C c) { return entriesShaped(c, 30, 710, 150); }},
      {"entries at 110, 550, 150: 34", 34, [](C c) { return entriesShaped(c, 110, 550, 150); }},
      {"entries at 60, 650, 80: 15", 15, [](C c) { return entriesShaped(c, 60, 650, 80); }},
      {"entries at 50, 680, 150: 8 (the three menus of the sample papers)", 8,
       [](C c) { return entriesShaped(c, 50, 680, 150); }},
      {"entries at 30, 700, 150: 5 (inset topics of one Economics chapter menu)", 5,
       [](C c) { return entriesShaped(c, 30, 700, 150); }},
      {"single entries of two two-level chapter menus: 8", 8,
       [](C c) {
         return entriesWhere(c, [](J e) {
           // Entries placed from the screen edge are decided here and do not reach the pairs
           // below, where their left could match by chance.
           if (e["leftFromScreenEdge"]) return e["left"] == 20 && e["width"] == 720;
           const std::pair<double, double> singles[] = {{80, 600}, {30, 720},  {35, 700}, {10, 750},
                                                        {60, 650}, {100, 570}, {90, 580}};
           // The height matters: 60 and 650 are also the left and width of the one-mark entries,
           // which are 80 high and have their own row.
           return e["height"] == 150 &&
                  std::any_of(std::begin(singles), std::end(singles), [&](auto s) {
                    return e["left"] == s.first && e["width"] == s.second;
                  });
         });
       }},
      {"caption xOffset -4 on 167 lines", 167,
       [](C c) { return linesWhere(c, [](J l) { return l["xOffset"] == -4; }); }},
      {"caption xOffset -20 on 14 lines", 14,
       [](C c) { return linesWhere(c, [](J l) { return l["xOffset"] == -20; }); }},
      {"caption xOffset -10 on 14 lines (the one-mark captions)", 14,
       [](C c) { return linesWhere(c, [](J l) { return l["xOffset"] == -10; }); }},
      {"caption xOffset 0 on 13 lines", 13,
       [](C c) { return linesWhere(c, [](J l) { return l["xOffset"] == 0; }); }},
      {"caption xOffset -5 on 1 line", 1,
       [](C c) { return linesWhere(c, [](J l) { return l["xOffset"] == -5; }); }},
      {"caption xOffset 24 on 1 line", 1,
       [](C c) { return linesWhere(c, [](J l) { return l["xOffset"] == 24; }); }},
      {"one entry's caption is the button's own label", 1,
       [](C c) { return entriesWhere(c, [](J e) { return e["captionIsButtonLabel"] == true; }); }},

      // --- pages ------------------------------------------------------------------------------
      {"403 images in all", 403, [](C c) { return imagesWhere(c, [](J) { return true; }); }},
      {"1 to 12 images: the fewest", 1, nullptr, [](C c) { return least(c, imageCounts); }},
      {"1 to 12 images: the most", 12, nullptr, [](C c) { return greatest(c, imageCounts); }},
      {"67 pages show 1 image", 67, [](C c) { return pagesShowing(c, 1); }},
      {"32 show 2", 32, [](C c) { return pagesShowing(c, 2); }},
      {"15 show 3", 15, [](C c) { return pagesShowing(c, 3); }},
      {"21 show 4", 21, [](C c) { return pagesShowing(c, 4); }},
      {"7 show 5", 7, [](C c) { return pagesShowing(c, 5); }},
      {"2 show 6", 2, [](C c) { return pagesShowing(c, 6); }},
      {"4 show 7", 4, [](C c) { return pagesShowing(c, 7); }},
      {"3 show 8", 3, [](C c) { return pagesShowing(c, 8); }},
      {"1 shows 9", 1, [](C c) { return pagesShowing(c, 9); }},
      {"1 shows 11", 1, [](C c) { return pagesShowing(c, 11); }},
      {"2 show 12", 2, [](C c) { return pagesShowing(c, 12); }},
      {"chapterInterstitial true on the Geography map page alone",
       1,
       [](C c) {
         return scenesWhere(c.pages(), [](J s) { return s["chapterInterstitial"] == true; });
       },
       nullptr,
       {"questionbank/map/map"}},
      {"image xOffset from -70", -70, nullptr,
       [](C c) { return least(c, [](C cc) { return imageField(cc, "xOffset"); }); }},
      {"image xOffset to 20", 20, nullptr,
       [](C c) { return greatest(c, [](C cc) { return imageField(cc, "xOffset"); }); }},
      {"image xOffset -20 on 123 images", 123,
       [](C c) { return imagesWhere(c, [](J i) { return i["xOffset"] == -20; }); }},
      {"image xOffset -10 on 65", 65,
       [](C c) { return imagesWhere(c, [](J i) { return i["xOffset"] == -10; }); }},
      {"image xOffset 0 on 62", 62,
       [](C c) { return imagesWhere(c, [](J i) { return i["xOffset"] == 0; }); }},
      {"image xOffset -15 on 53", 53,
       [](C c) { return imagesWhere(c, [](J i) { return i["xOffset"] == -15; }); }},
      {"image xOffset -5 on 32", 32,
       [](C c) { return imagesWhere(c, [](J i) { return i["xOffset"] == -5; }); }},
      {"on 113 pages all images share one xOffset", 113,
       [](C c) { return scenesWhere(c.pages(), allImagesShareXOffset); }},
      {"image yOffset from -500", -500, nullptr,
       [](C c) { return least(c, [](C cc) { return imageField(cc, "yOffset"); }); }},
      {"image yOffset to 32830", 32830, nullptr,
       [](C c) { return greatest(c, [](C cc) { return imageField(cc, "yOffset"); }); }},
      {"yOffset 0 for the first image of 57 pages", 57,
       [](C c) {
         return scenesWhere(c.pages(), [](J p) { return p["images"][0]["yOffset"] == 0; });
       }},
      {"1.7 and 2 on 152 pages", 152,
       [](C c) {
         // A page counts when all its images have this scale, so pages and images are checked
         // apart: 152 + 2 + 1 pages make 155, and 394 + 8 + 1 images make 403. The comparison is
         // exact, so a scale worked out by arithmetic could miss 1.7 by its last bit.
         return scenesWhere(c.pages(), [](J p) {
           return std::all_of(p["images"].begin(), p["images"].end(),
                              [](J i) { return i["xScale"] == 1.7 && i["yScale"] == 2; });
         });
       }},
      {"1.7 and 2: 394 images", 394,
       [](C c) {
         return imagesWhere(c, [](J i) { return i["xScale"] == 1.7 && i["yScale"] == 2; });
       }},
      {"1.8 and 2 on two pages, the Geography map page and one page of the federalism chapter",
       2,
       [](C c) {
         return scenesWhere(c.pages(), [](J p) {
           return std::all_of(p["images"].begin(), p["images"].end(),
                              [](J i) { return i["xScale"] == 1.8 && i["yScale"] == 2; });
         });
       },
       nullptr,
       {"questionbank/map/map", "questionbank/federalism/makes"}},
      {"1.8 and 2: 8 images", 8,
       [](C c) {
         return imagesWhere(c, [](J i) { return i["xScale"] == 1.8 && i["yScale"] == 2; });
       }},
      {"1.71 and 1.6 on the tips page",
       1,
       [](C c) {
         return scenesWhere(c.pages(), [](J p) {
           return p["images"][0]["xScale"] == 1.71 && p["images"][0]["yScale"] == 1.6;
         });
       },
       nullptr,
       {"tips/tips"}},
      {"the naming rule holds on 145 pages", 145,
       [](C c) {
         Counted out;
         for (const Scene& p : c.pages()) {
           if (followsNamingRule(p.name, *p.data)) out.push_back(p.name);
         }
         return out;
       }},
      {"the pages outside the naming rule",
       10,
       [](C c) {
         // The complement of the row above, 145 + 10 = 155; the names are listed here, so a page
         // that moves across is reported by name.
         Counted out;
         for (const Scene& p : c.pages()) {
           if (!followsNamingRule(p.name, *p.data)) out.push_back(p.name);
         }
         return out;
       },
       nullptr,
       {"questionbank/agriculture/non1", "questionbank/federalism/how", "questionbank/map/map",
        "tips/tips", "samplePaper/cbse1", "samplePaper/sp1", "samplePaper/sp2", "samplePaper/a1",
        "samplePaper/a2", "samplePaper/a3"}},
      {"topPadding 100 on 98 pages", 98,
       [](C c) { return pageAreasWhere(c, [](J a) { return is(a, "topPadding", 100); }); }},
      {"topPadding 0 on 12 pages", 12,
       [](C c) { return pageAreasWhere(c, [](J a) { return is(a, "topPadding", 0); }); }},
      {"topPadding 150 on 20 pages", 20,
       [](C c) { return pageAreasWhere(c, [](J a) { return is(a, "topPadding", 150); }); }},
      {"topPadding 50 on 6 pages", 6,
       [](C c) { return pageAreasWhere(c, [](J a) { return is(a, "topPadding", 50); }); }},
      {"page topPadding from -300", -300, nullptr,
       [](C c) { return least(c, [](C cc) { return pageAreaField(cc, "topPadding"); }); }},
      {"page topPadding to 550", 550, nullptr,
       [](C c) { return greatest(c, [](C cc) { return pageAreaField(cc, "topPadding"); }); }},
      {"page bottomPadding from -2000", -2000, nullptr,
       [](C c) { return least(c, [](C cc) { return pageAreaField(cc, "bottomPadding"); }); }},
      {"page bottomPadding to 300", 300, nullptr,
       [](C c) { return greatest(c, [](C cc) { return pageAreaField(cc, "bottomPadding"); }); }},
      {"-250 is the most frequent bottomPadding", -250, nullptr,
       [](C c) { return mostFrequentBottomPadding(c).first; }},
      {"... on 27 pages", 27,
       [](C c) { return pageAreasWhere(c, [](J a) { return is(a, "bottomPadding", -250); }); }},
      {"left -20, -30, -35 or -40 on 15 pages of the global world chapter", 15,
       [](C c) {
         return scenesWhere(c.pages(), [](J p) {
           // rfind with position 0 and a result of 0 tests for a prefix. By the rows for left, the
           // areas with a left other than 0 number 3 + 10 + 1 + 1 = 15, so these 15 pages are all
           // of them and no menu is among them.
           return p["scrollArea"]["left"] != 0 &&
                  std::string(p["images"][0]["path"]).rfind("questionbank/theMaking/", 0) == 0;
         });
       }},
      {"friction unset on one page",
       1,
       [](C c) { return pageAreasWhere(c, [](J a) { return a["friction"].is_null(); }); },
       nullptr,
       {"questionbank/gender/public"}},
      {"the images of 152 pages are listed from the top down", 152,
       [](C c) { return scenesWhere(c.pages(), listedTopDown); }},
      {"on three pages one image is listed out of that order",
       3,
       [](C c) { return scenesWhere(c.pages(), [](J p) { return !listedTopDown(p); }); },
       nullptr,
       {"questionbank/federalism/how", "questionbank/gender/comm", "questionbank/print/modern"}},
  };
}

std::string describe(const Counted& found) {
  std::ostringstream s;
  for (std::size_t i = 0; i < found.size(); ++i) s << (i ? ", " : "") << found[i];
  return s.str();
}

// What a count found, scene by scene in catalogue order: "menu (6), questionbank/history (5)".
// Beside the counts of the other scenes of its folder, the one that is off stands out.
std::string byScene(const Counted& found) {
  std::vector<std::pair<std::string, int>> scenes;
  for (const std::string& item : found) {
    const std::string scene = item.substr(0, item.find(' '));
    // Only neighbouring items are joined, which works because the counters finish one scene before
    // the next; items of a scene scattered through the list would give it several groups.
    if (scenes.empty() || scenes.back().first != scene) scenes.emplace_back(scene, 0);
    ++scenes.back().second;
  }
  std::ostringstream s;
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    s << (i ? ", " : "") << scenes[i].first;
    // A plain list of scenes shows no numbers, since each scene appears once. When items have a
    // second part, even a single one is shown, as in "menu (1)". found[0] speaks for the whole
    // list, because a counter does not mix the two forms, and it exists here, since the loop does
    // not run for an empty list.
    if (scenes[i].second > 1 || found[0].find(' ') != std::string::npos) {
      s << " (" << scenes[i].second << ")";
    }
  }
  return s.str();
}

}  // namespace

// The expectations do not stop the test, so one run reports each row that is off, and SCOPED_TRACE
// adds the row's words to the report.
TEST(CatalogueFigures, EveryFigureOfTheWholeAppHolds) {
  const Catalogue catalogue;
  for (const Figure& f : figures()) {
    SCOPED_TRACE(f.words);
    if (f.value) {
      EXPECT_EQ(f.value(catalogue), f.expected) << f.words;
      continue;
    }
    const Counted found = f.count(catalogue);
    if (!f.named.empty()) {
      // Entries and images are reduced to their scene, and the set drops repeats. Both sides are
      // sets because set_difference needs sorted ranges. After a scene is renamed, its old name
      // turns up in missing and its new one in extra.
      std::set<std::string> scenes;
      for (const std::string& item : found) scenes.insert(item.substr(0, item.find(' ')));
      Counted missing, extra;
      std::set_difference(f.named.begin(), f.named.end(), scenes.begin(), scenes.end(),
                          std::back_inserter(missing));
      std::set_difference(scenes.begin(), scenes.end(), f.named.begin(), f.named.end(),
                          std::back_inserter(extra));
      EXPECT_TRUE(missing.empty() && extra.empty())
          << f.words << ": missing " << describe(missing) << "; not named " << describe(extra);
    }
    // The set above hides repeats, so the number is compared for named rows as well: two items in
    // one scene would pass the name check but not this.
    EXPECT_EQ(static_cast<double>(found.size()), f.expected)
        << f.words << ": found " << found.size() << " in " << byScene(found);
  }
}
