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
  frame_ = ScreenFrame::make(ctx_, FrameOptions{p.backTarget, p.fixedBottomBar, p.scrollArea});
  for (const PageImage& image : p.images) {
    auto object = ctx_.runtime.display().newImage(image.path);
    object->setScale(image.xScale, image.yScale);
    object->setPosition(centreX + image.xOffset, centreY + image.yOffset);
    images_.push_back(std::move(object));
  }
  platform::Group& v = view();
  frame_.insertChrome(v);
  for (const auto& image : images_) frame_.scrollView->content().insert(image);
  v.insert(frame_.scrollView);
}

void PageScreen::destroy() {
  images_.clear();
  frame_ = ScreenFrame{};
}

}  // namespace app
