#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/shared/ScrollArea.h"
#include "app/shared/XOffsets.h"

namespace app {

struct PageImage {
  std::string path;
  double xOffset = 0;
  double yOffset = 0;
  double xScale = 1.7;
  double yScale = 2;
};

struct PageScene {
  std::string sceneName;
  std::string backTarget;
  // The caption of the menu entry that opens it, as the table writes it: a reader's check.
  std::string openedBy;
  std::vector<PageImage> images;
  ScrollArea scrollArea;  // defaults: left 0, topPadding 100, friction 1, bounce on
  bool fixedBottomBar = false;
  bool chapterInterstitial = false;
};

// The page table form, one call per row:
//   page(scene, openedBy, images, xOffset, yOffsets, scales, topPadding, bottomPadding, other)
// `images` is a count (paths by the naming rule: scene name + n + ".png") or explicit paths;
// `xOffset` is one value for every image or one per image.
struct Numbered {
  int count;
};
inline Numbered numbered(int n) {
  return Numbered{n};
}
// Wrapped so that a row can write its paths bare: `numbered(4)` or `{"tips/tips.png"}`.
struct ImagePaths {
  ImagePaths(Numbered n) : value(n) {}
  ImagePaths(std::initializer_list<std::string> paths) : value(std::vector<std::string>(paths)) {}
  std::variant<Numbered, std::vector<std::string>> value;
};
struct Scales {
  double x = 1.7;
  double y = 2;
};

// What a row's "other" column departs from the defaults.
struct PageOther {
  double left = 0;
  bool frictionUnset = false;
  bool bounceOff = false;
  bool fixedBottomBar = false;
  bool chapterInterstitial = false;
};

// The path of image n (from 1) of a page by the naming rule.
std::string numberedImagePath(const std::string& sceneName, int n);

// Builds one row. A mismatch between the number of paths, xOffsets and yOffsets is a fault in
// the table and stops the program with a message naming the scene.
PageScene page(const std::string& sceneName, const std::string& backTarget,
               const std::string& openedBy, ImagePaths images, XOffsets xOffset,
               std::vector<double> yOffsets, Scales scales, double topPadding, double bottomPadding,
               PageOther other = {});

}  // namespace app
