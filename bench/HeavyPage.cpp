/*
 * Builds a long scrolling page in a given group, with a bar above and below it and a back button,
 * and hands back the scroll view so that the caller can move it. Image names come from pageName,
 * counting up from firstImage.
 */
#include "HeavyPage.h"

#include <string>

#include "BenchAssets.h"

namespace bench {

std::shared_ptr<platform::ScrollView> buildHeavyPage(platform::Runtime& rt, platform::Group& into,
                                                     int images, int firstImage) {
  const auto& m = rt.screen();
  auto& d = rt.display();
  platform::ScrollView::Options o;
  o.left = 0;
  o.top = 100;
  o.width = 768;
  o.height = 824;
  o.bounce = false;
  auto view = d.newScrollView(o);
  into.insert(view);
  for (int i = 0; i < images; ++i) {
    auto img = d.newImageRect(pageName(firstImage + i), 765, 6900);
    img->setAnchor(0, 0);
    // 1.5 centres 765 units in the view's 768, and each image starts where the last one ends: 0,
    // 6900, 13800.
    img->setPosition(1.5, 6900.0 * i);
    view->insert(img);
  }
  for (int i = 0; i < 30; ++i) {
    auto t = d.newText("Question " + std::to_string(i + 1) + ": explain the main causes",
                       platform::Font::system(), 30);
    t->setAnchor(0, 0);
    // The last text sits at 300 + 2700 * 29 = 78600, inside the 82800 units that 12 images fill.
    t->setPosition(40, 300.0 + 2700.0 * i);
    t->setColor({0.1, 0.1, 0.4, 1});
    view->insert(t);
  }
  for (double y : {m.top, m.bottom() - 100}) {
    auto bar = d.newRect(m.width, 100);
    bar->setAnchor(0, 0);
    bar->setPosition(m.left, y);
    bar->setFill({0.2, 0.3, 0.6, 1});
    into.insert(bar);
  }
  platform::ImageButton::Options b;
  b.name = "back";
  b.width = 120;
  b.height = 60;
  b.normalImage = "back.png";
  b.pressedImage = "back-down.png";
  b.label = "Back";
  auto back = d.newButton(b);
  back->setPosition(m.left + 80, m.top + 50);
  into.insert(back);
  return view;
}

}  // namespace bench
