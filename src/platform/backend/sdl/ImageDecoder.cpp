#include "platform/backend/sdl/ImageDecoder.h"

#include <SDL_image.h>
#include <png.h>

#include "platform/backend/sdl/ImageHeader.h"

namespace platform::sdl {
namespace {

bool everyPixelOpaque(const SDL_Surface* s) {
  const auto* row = static_cast<const Uint8*>(s->pixels);
  for (int y = 0; y < s->h; ++y, row += s->pitch) {
    const auto* px = reinterpret_cast<const Uint32*>(row);
    for (int x = 0; x < s->w; ++x) {
      if ((px[x] & 0xff000000u) != 0xff000000u) return false;
    }
  }
  return true;
}

// libpng's simplified reader keeps its messages in the image instead of printing them, and
// turns every colour type, bit depth and interlacing into 8-bit BGRA.
void decodePng(const std::filesystem::path& file, DecodedImage& out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.string().c_str())) {
    out.error = std::string("libpng: ") + image.message;
    return;
  }
  const bool hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = PNG_FORMAT_BGRA;
  // Without a gamma chunk a 16-bit file is taken as sRGB, as an 8-bit one is, and not as linear.
  image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(image.width), static_cast<int>(image.height), 32, SDL_PIXELFORMAT_BGRA32);
  if (!surface) {
    png_image_free(&image);
    out.error = std::string("out of memory: ") + SDL_GetError();
    return;
  }
  if (!png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
    SDL_FreeSurface(surface);
    out.error = std::string("libpng: ") + image.message;
    return;
  }
  if ((image.warning_or_error & PNG_IMAGE_WARNING) != 0) {
    out.warning = std::string("libpng: ") + image.message;
  }
  out.surface = surface;
  out.opaque = !hasAlpha;
}

}  // namespace

DecodedImage decodeImage(const std::string& key, const std::filesystem::path& file) {
  DecodedImage out{key, nullptr, false, {}, {}};
  const ImageProbe probe = probeImage(file);
  if (!probe.ok()) {
    out.error = probe.why();
    return out;
  }
  SDL_Surface* loaded = nullptr;
  if (probe.format == ImageProbe::Format::png) {
    decodePng(file, out);
    loaded = out.surface;
    out.surface = nullptr;
  } else {
    loaded = IMG_Load(file.string().c_str());
    if (!loaded) out.error = IMG_GetError();
  }
  if (!loaded) return out;
  const bool hasAlpha =
      probe.format == ImageProbe::Format::png
          ? !out.opaque
          : SDL_ISPIXELFORMAT_ALPHA(loaded->format->format) || loaded->format->palette;
  SDL_Surface* argb = loaded->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? loaded
                          : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  if (argb != loaded) SDL_FreeSurface(loaded);
  if (!argb) return out;
  out.surface = argb;
  out.opaque = !hasAlpha || everyPixelOpaque(argb);
  return out;
}

ImageDecoder::ImageDecoder(int threads, std::function<void()> onFinished)
    : onFinished_(std::move(onFinished)) {
  for (int i = 0; i < std::max(1, threads); ++i) workers_.emplace_back([this] { work(); });
}

ImageDecoder::~ImageDecoder() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  for (auto& t : workers_) t.join();
  for (auto& d : finished_) {
    if (d.surface) SDL_FreeSurface(d.surface);
  }
}

void ImageDecoder::request(std::string key, std::filesystem::path file) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(Job{std::move(key), std::move(file)});
  }
  wake_.notify_one();
}

std::vector<DecodedImage> ImageDecoder::takeFinished() {
  std::lock_guard lock(mutex_);
  std::vector<DecodedImage> out;
  out.swap(finished_);
  return out;
}

bool ImageDecoder::hasFinished() const {
  std::lock_guard lock(mutex_);
  return !finished_.empty();
}

void ImageDecoder::setOnFinished(std::function<void()> cb) {
  std::lock_guard lock(mutex_);
  onFinished_ = std::move(cb);
}

void ImageDecoder::work() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    DecodedImage done = decodeImage(job.key, job.file);
    std::function<void()> notify;
    {
      std::lock_guard lock(mutex_);
      if (stopping_) {
        if (done.surface) SDL_FreeSurface(done.surface);
        return;
      }
      finished_.push_back(done);
      notify = onFinished_;
    }
    if (notify) notify();
  }
}

}  // namespace platform::sdl
