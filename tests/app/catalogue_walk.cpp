#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/SceneCatalogue.h"
#include "support/AppHarness.h"

namespace {

const std::set<std::string> framedKinds = {"menu", "page", "points", "contact"};

struct Graph {
  nlohmann::ordered_json scenes;
  // target -> the scenes that open it going forward (a back button is not a forward move)
  std::map<std::string, std::vector<std::string>> forwardOpeners;
  // every (from, to) navigation, forward or back
  std::vector<std::pair<std::string, std::string>> moves;
};

Graph walk() {
  Graph g;
  g.scenes = app::catalogueJson().at("scenes");
  for (const auto& [name, scene] : g.scenes.items()) {
    const auto back = scene.value("backTarget", nlohmann::ordered_json());
    if (back.is_string()) g.moves.emplace_back(name, back.get<std::string>());
    std::vector<std::string> forward;
    if (scene.contains("entries")) {
      for (const auto& e : scene["entries"]) {
        if (e["targetScene"].is_string()) forward.push_back(e["targetScene"]);
      }
    }
    if (scene.contains("targets")) {
      for (const auto& t : scene["targets"]) {
        if (!(back.is_string() && t == back)) forward.push_back(t);
      }
    }
    for (const auto& t : forward) {
      g.moves.emplace_back(name, t);
      g.forwardOpeners[t].push_back(name);
    }
  }
  return g;
}

TEST(Catalogue, EverySceneIsRegisteredOnceUnderItsNameWithAKnownKind) {
  const auto defs = app::sceneCatalogue();
  std::vector<std::string> names;
  for (const auto& d : defs) {
    names.push_back(d.name);
    EXPECT_EQ(d.describe().at("kind"), d.kind) << d.name;
    EXPECT_TRUE(std::set<std::string>({"menu", "page", "splash", "welcome", "contact", "points"})
                    .count(d.kind))
        << d.name << ": " << d.kind;
    EXPECT_TRUE(d.make && d.describe && d.imagePaths) << d.name;
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "a name twice";

  testing_support::AppHarness h({.start = false});
  EXPECT_EQ(h.runtime().scenes().names(), names);
}

TEST(Catalogue, EveryNavigationNamesARegisteredScene) {
  const auto g = walk();
  for (const auto& [from, to] : g.moves) {
    EXPECT_TRUE(g.scenes.contains(to)) << from << " opens the unknown scene " << to;
  }
}

TEST(Catalogue, EveryFramedScreenIsOpenedByExactlyOneSceneAndGoesBackToIt) {
  const auto g = walk();
  for (const auto& [name, scene] : g.scenes.items()) {
    if (!framedKinds.count(scene["kind"]) || name == "menu") continue;
    const auto it = g.forwardOpeners.find(name);
    const auto openers = it == g.forwardOpeners.end() ? std::vector<std::string>{} : it->second;
    ASSERT_EQ(openers.size(), 1u) << name << " is opened going forward by " << openers.size()
                                  << " scenes";
    EXPECT_EQ(scene["backTarget"], openers.front()) << name;
  }
  EXPECT_TRUE(g.scenes["menu"]["backTarget"].is_null()) << "the home menu is the root";
}

TEST(Catalogue, EverySceneButTheSplashIsReachable) {
  const auto g = walk();
  std::set<std::string> reached;
  for (const auto& [from, to] : g.moves) reached.insert(to);
  for (const auto& [name, scene] : g.scenes.items()) {
    if (name == "aa") continue;
    EXPECT_TRUE(reached.count(name)) << name << " is opened by no scene";
  }
}

// The page tables name, in a column of their own, the caption of the entry that opens each page,
// and each menu names it beside its own values, so that a reader can hold a screen's data beside
// its opener's. They write a caption's lines joined by " / "; some page tables put the entry's
// name before it ("button1, Agriculture"), and some give a two-line caption's first line alone.
TEST(Catalogue, EveryScreensOpenedByIsTheCaptionOfTheEntryThatOpensIt) {
  const auto scenes = app::catalogueJson().at("scenes");
  int checked = 0;
  for (const auto& [menu, scene] : scenes.items()) {
    if (scene["kind"] != "menu") continue;
    for (const auto& e : scene["entries"]) {
      if (!e["targetScene"].is_string()) continue;
      const auto& target = scenes[e["targetScene"].get<std::string>()];
      if (target["kind"] != "page" && target["kind"] != "menu") continue;
      ASSERT_TRUE(target["openedBy"].is_string()) << e["targetScene"] << " names no opener";
      std::string joined;
      for (const auto& line : e["captionLines"]) {
        joined += (joined.empty() ? "" : " / ") + line["text"].get<std::string>();
      }
      const std::string first = e["captionLines"][0]["text"];
      std::string openedBy = target["openedBy"];
      if (const std::string named = e["name"].get<std::string>() + ", ";
          openedBy.starts_with(named)) {
        openedBy.erase(0, named.size());
      }
      EXPECT_TRUE(openedBy == joined || openedBy == first)
          << e["targetScene"] << " says it is opened by \"" << target["openedBy"].get<std::string>()
          << "\"; " << menu << "'s entry " << e["name"] << " reads \"" << joined << "\"";
      ++checked;
    }
  }
  EXPECT_GT(checked, 100) << "every page and menu but the home menu is opened by a menu entry";
}

}  // namespace
