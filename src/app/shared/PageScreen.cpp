#include "app/shared/PageScreen.h"

#include "app/shared/ChapterInterstitial.h"
#include "app/shared/ScrollAreaJson.h"

namespace app {

namespace {

constexpr double centreX = platform::ScreenMetrics::contentWidth / 2;
constexpr double centreY = platform::ScreenMetrics::contentHeight / 2;

nlohmann::ordered_json describePage(const PageScene& page) {
  nlohmann::ordered_json images = nlohmann::ordered_json::array();
  for (const PageImage& image : page.images) {
    images.push_back({{"path", image.path},
                      {"xOffset", image.xOffset},
                      {"yOffset", image.yOffset},
                      {"xScale", image.xScale},
                      {"yScale", image.yScale}});
  }
  return {{"kind", "page"},
          {"backTarget", page.backTarget},
          {"openedBy", page.openedBy},
          {"entries", nlohmann::ordered_json::array()},
          {"images", images},
          {"scrollArea", scrollAreaJson(page.scrollArea)},
          {"fixedBottomBar", page.fixedBottomBar},
          {"pointsLabel", nullptr},
          {"notEnoughNote", nullptr},
          {"mergedNotice", false},
          {"headerImage", nullptr},
          {"reloadsProfile", false},
          {"chapterInterstitial", page.chapterInterstitial}};
}

std::vector<std::string> pageImagePaths(const PageScene& page) {
  std::vector<std::string> paths = {"bg/back.png", "bg/backP.png"};
  for (const PageImage& image : page.images) paths.push_back(image.path);
  return paths;
}

}  // namespace

SceneDef pageSceneDef(const PageScene& page) {
  auto shared = std::make_shared<const PageScene>(page);
  SceneDef def;
  def.name = page.sceneName;
  def.kind = "page";
  if (page.chapterInterstitial)
    def.firstLoad = [](AppContext& ctx) { runChapterInterstitial(ctx); };
  def.make = [shared](AppContext& ctx) -> std::unique_ptr<platform::Scene> {
    return std::make_unique<PageScreen>(ctx, shared);
  };
  def.describe = [shared] { return describePage(*shared); };
  def.imagePaths = [shared] { return pageImagePaths(*shared); };
  return def;
}

void PageScreen::create() {
  const PageScene& p = *page_;
  frame_ = ScreenFrame::make(ctx_, FrameOptions{.backTarget = p.backTarget,
                                                .fixedBottomBar = p.fixedBottomBar,
                                                .scrollArea = p.scrollArea,
                                                .fromStartupValues = false,
                                                .revealTopEntry = false});
  // A placeholder whose file gave no size has no place of its own: at the image's centre it
  // may lie beyond the page's scroll range, where nobody sees it. Such placeholders go to the
  // top of the band that the page shows at rest instead, in list order, each one `cardStep`
  // below the one before, like a fanned stack of cards: every label (path and reason, at the
  // top of a placeholder) stays uncovered. They are drawn over the page's good images.
  // A placeholder with its file's size (a file whose header is sound) keeps the image's place.
  constexpr double cardStep = 60;
  double nextCardTop = -p.scrollArea.topPadding;
  std::vector<std::shared_ptr<platform::ImageObject>> cards;
  for (const PageImage& image : p.images) {
    auto object = ctx_.runtime.display().newImage(image.path);
    object->setScale(image.xScale, image.yScale);
    if (object->missing() && !object->sizeKnown()) {
      object->setPosition(centreX + image.xOffset,
                          nextCardTop + object->size().height * image.yScale / 2);
      nextCardTop += cardStep;
      cards.push_back(object);
    } else {
      object->setPosition(centreX + image.xOffset, centreY + image.yOffset);
    }
    images_.push_back(std::move(object));
  }
  platform::Group& v = view();
  frame_.insertChrome(v);
  for (const auto& image : images_) {
    if (!image->missing() || image->sizeKnown()) frame_.scrollView->content().insert(image);
  }
  for (const auto& card : cards) frame_.scrollView->content().insert(card);
  v.insert(frame_.scrollView);
}

void PageScreen::destroy() {
  images_.clear();
  frame_ = ScreenFrame{};
}

}  // namespace app
