/*
 * Draws the same changing stage with two renderers and demands identical pixels after each step.
 * One, given its target surface, redraws only what changed; the other is invalidated before each
 * draw and so paints the whole frame. The steps scroll, fade and hide objects, so that kept
 * pixels, moved pixels and newly drawn ones all have to fit together.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "backend/BackendFixture.h"
#include "platform/backend/sdl/SdlRenderer.h"

using backend_test::BackendRuntime;
using platform::sdl::SdlRenderer;

namespace {

// A picture whose every pixel differs from its neighbours, so that any pixel copied from the
// wrong place shows.
void writePattern(const std::filesystem::path& file, int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) {
      // The casts wrap at 256: x = 37 gives 259, stored as 3.
      row[x] = SDL_MapRGBA(s->format, static_cast<Uint8>(x * 7), static_cast<Uint8>(y * 3),
                           static_cast<Uint8>((x ^ y) * 5), 255);
    }
  }
  IMG_SavePNG(s, file.string().c_str());
  SDL_FreeSurface(s);
}

// Owns a surface and the software renderer that draws into it. The surface is declared first
// because the renderer is created from it, and it is freed last because the renderer still refers
// to it.
struct Target {
  Target(int w, int h, Uint32 format)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)),
        renderer(SDL_CreateSoftwareRenderer(surface)) {}
  ~Target() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  bool samePixels(const Target& o) const {
    for (int y = 0; y < surface->h; ++y) {
      const auto* a = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
      const auto* b = static_cast<const Uint8*>(o.surface->pixels) + y * o.surface->pitch;
      // Compares the visible part of each row, since padding up to the pitch may differ. Both
      // targets must have the same size and 4 bytes a pixel; the unused byte of RGB888 is compared
      // as well.
      if (std::memcmp(a, b, static_cast<std::size_t>(surface->w) * 4) != 0) return false;
    }
    return true;
  }
  SDL_Surface* surface;
  SDL_Renderer* renderer;
};

}  // namespace

// Frame after frame, drawing only what changed, with pixels written straight into the target,
// must leave exactly what a whole frame through the renderer leaves.
TEST(RendererDamage, RedrawingWhatChangedMatchesAWholeFrameThroughTheRenderer) {
  for (const Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(format));
    BackendRuntime b(768, 1024);
    writePattern(b.assets.path / "page.png", 150, 400);
    auto& rt = b.runtime;
    platform::ScrollView::Options o;
    o.top = 100;
    o.height = 800;
    auto view = rt.display().newScrollView(o);
    rt.sceneLayer().insert(view);
    std::vector<std::shared_ptr<platform::ImageObject>> images;
    for (int i = 0; i < 3; ++i) {
      auto img = rt.display().newImageRect("page.png", 700, 1300);
      img->setAnchor(0, 0);
      // The images start at 0, 1350 and 2700 and are 1300 high, which leaves gaps of 50 where the
      // view's own background shows.
      img->setPosition(30, 1350.0 * i);
      view->insert(img);
      images.push_back(img);
    }
    auto veil = platform::RectShape::make(300, 200);
    veil->setAnchor(0, 0);
    veil->setPosition(100, 300);
    veil->setFill({1, 1, 0, 0.5});
    view->insert(veil);
    // Opaque over the translucent veil: written straight, it must still land after it.
    auto patch = platform::RectShape::make(80, 80);
    patch->setAnchor(0, 0);
    patch->setPosition(350, 450);
    patch->setFill({0, 0.8, 0.3, 1});
    view->insert(patch);
    // Inserted after the view, so it and the label stay on top of what scrolls.
    auto bar = platform::RectShape::make(768, 100);
    bar->setAnchor(0, 0);
    bar->setFill({0.2, 0.4, 0.6, 1});
    rt.sceneLayer().insert(bar);
    auto label = rt.display().newText("Chapter 3", platform::Font::system(), 30);
    label->setPosition(200, 50);
    rt.sceneLayer().insert(label);

    Target kept(768, 1024, format);
    SdlRenderer::Options options;
    // Without background decoding the picture is there at the first draw, and no later frame
    // changes merely because decoding has finished.
    options.decodeInBackground = false;
    options.target = kept.surface;
    SdlRenderer incremental(kept.renderer, b.resources, b.metrics, options);
    // The reference draws every frame whole through the renderer alone.
    Target whole(768, 1024, format);
    SdlRenderer::Options plain;
    plain.decodeInBackground = false;
    SdlRenderer reference(whole.renderer, b.resources, b.metrics, plain);

    // The view is 800 high. At offset -120.5 the second image begins at 1229.5, out of sight, so
    // fading it must cause no damage. At -1400 it begins at -50 and its alpha shows. The half
    // offset tests positions between pixels.
    const struct Step {
      double offset;
      double alpha;
      bool veil;
      bool changes;  // false: nothing on screen differs (the image faded is off screen)
    } steps[] = {{0, 1, true, true},       {-37, 1, true, true},     {-37, 1, true, false},
                 {-37, 1, false, true},    {-120.5, 1, false, true}, {-120.5, 0.5, false, false},
                 {-1400, 0.5, true, true}, {-1400, 1, true, true},   {-2600, 1, true, true}};
    for (const Step& step : steps) {
      SCOPED_TRACE(step.offset);
      view->scrollToOffset(step.offset);
      images[1]->setAlpha(step.alpha);
      veil->setVisible(step.veil);
      incremental.draw(rt.stage());
      // SDL may hold drawing commands back in a batch; without the flush the surface could still
      // lack them when its pixels are compared.
      SDL_RenderFlush(kept.renderer);
      const SDL_Rect d = incremental.damage();
      EXPECT_EQ(d.w > 0 && d.h > 0, step.changes);

      // Makes the reference forget the last frame, so that it never relies on the kind of partial
      // redraw under test.
      reference.invalidate();
      reference.draw(rt.stage());
      SDL_RenderFlush(whole.renderer);
      EXPECT_TRUE(kept.samePixels(whole));
    }
  }
}
