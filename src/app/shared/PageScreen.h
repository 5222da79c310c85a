#pragma once

#include <memory>
#include <vector>

#include "app/shared/AppContext.h"
#include "app/shared/PageTable.h"
#include "app/shared/SceneDef.h"
#include "app/shared/ScreenFrame.h"
#include "platform/scene/Scene.h"

namespace app {

// The scene of any page table: registration, first-load step and catalogue data.
SceneDef pageSceneDef(const PageScene& page);

// A content page: its images, at their file size stretched by their scales, centred at
// (384 + xOffset, 512 + yOffset) of the scroll content, later ones over earlier ones.
class PageScreen : public platform::Scene {
 public:
  PageScreen(AppContext& ctx, std::shared_ptr<const PageScene> page)
      : ctx_(ctx), page_(std::move(page)) {}

  void create() override;
  void destroy() override;

  const PageScene& table() const { return *page_; }
  const ScreenFrame& frame() const { return frame_; }
  const std::vector<std::shared_ptr<platform::ImageObject>>& images() const { return images_; }

 private:
  AppContext& ctx_;
  std::shared_ptr<const PageScene> page_;
  ScreenFrame frame_;
  std::vector<std::shared_ptr<platform::ImageObject>> images_;
};

}  // namespace app
