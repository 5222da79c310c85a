#include "platform/backend/sdl/ImageDecoder.h"

#include <SDL_image.h>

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

}  // namespace

DecodedImage decodeImage(const std::string& key, const std::filesystem::path& file) {
  DecodedImage out{key, nullptr, false};
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) return out;
  const bool hasAlpha = SDL_ISPIXELFORMAT_ALPHA(loaded->format->format) || loaded->format->palette;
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
