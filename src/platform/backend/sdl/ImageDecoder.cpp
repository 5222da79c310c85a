#include "platform/backend/sdl/ImageDecoder.h"

#include <png.h>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>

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
// turns every colour type, bit depth and interlacing into 8-bit ARGB8888 in the surface's own
// byte order, one row at a time, so that the surface is the only copy of the image.
void decodePng(const std::filesystem::path& file, DecodedImage& out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.string().c_str())) {
    out.error = std::string("libpng: ") + image.message;
    return;
  }
  const bool hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  // Without a gamma chunk a 16-bit file is taken as sRGB, as an 8-bit one is, and not as linear.
  image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width),
                                     static_cast<int>(image.height), 32, SDL_PIXELFORMAT_ARGB8888);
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

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to
// where the decode began. Warnings are kept, the first of them worded, for `warning`.
struct JpegErrors {
  jpeg_error_mgr manager{};
  std::jmp_buf back{};
  std::string error;
  std::string warning;
};

std::string jpegMessage(j_common_ptr info) {
  char text[JMSG_LENGTH_MAX] = {};
  (*info->err->format_message)(info, text);
  return std::string("libjpeg: ") + text;
}

[[noreturn]] void jpegFailed(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  errors->error = jpegMessage(info);
  std::longjmp(errors->back, 1);
}

void jpegSays(j_common_ptr info, int level) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  // Level -1 is a warning about damaged data; higher levels are trace output.
  if (level < 0 && errors->warning.empty()) errors->warning = jpegMessage(info);
}

// Straight into the surface the renderer draws from, row by row: the library converts to the
// surface's byte order itself, so no copy of the whole image in another format is ever held.
// The probe has turned away CMYK and other four-component files already.
SDL_Surface* decodeJpeg(std::FILE* in, DecodedImage& out) {
  jpeg_decompress_struct info{};
  JpegErrors errors;
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = jpegFailed;
  errors.manager.emit_message = jpegSays;
  SDL_Surface* volatile surface = nullptr;
  if (setjmp(errors.back) != 0) {
    jpeg_destroy_decompress(&info);
    if (surface) SDL_FreeSurface(surface);
    out.error = errors.error;
    return nullptr;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, in);
  jpeg_read_header(&info, TRUE);
  // ARGB8888 is B, G, R, A in memory on a little-endian machine and A, R, G, B on a big one.
  info.out_color_space = SDL_BYTEORDER == SDL_LIL_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
  jpeg_start_decompress(&info);
  surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(info.output_width),
                                           static_cast<int>(info.output_height), 32,
                                           SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    jpeg_destroy_decompress(&info);
    out.error = std::string("out of memory: ") + SDL_GetError();
    return nullptr;
  }
  auto* pixels = static_cast<Uint8*>(surface->pixels);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = pixels + static_cast<std::ptrdiff_t>(info.output_scanline) * surface->pitch;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  out.warning = errors.warning;
  return surface;
}

SDL_Surface* decodeJpeg(const std::filesystem::path& file, DecodedImage& out) {
  std::FILE* in = std::fopen(file.string().c_str(), "rb");
  if (!in) {
    out.error = "cannot be opened";
    return nullptr;
  }
  SDL_Surface* surface = decodeJpeg(in, out);
  std::fclose(in);
  return surface;
}

}  // namespace

DecodedImage decodeImage(const std::string& key, const std::filesystem::path& file) {
  DecodedImage out{key, nullptr, false, {}, {}};
  const ImageProbe probe = probeImage(file);
  if (!probe.ok()) {
    out.error = probe.why();
    return out;
  }
  if (probe.format == ImageProbe::Format::jpeg) {
    out.surface = decodeJpeg(file, out);
    out.opaque = out.surface != nullptr;  // a JPEG has no alpha
    return out;
  }
  decodePng(file, out);
  if (out.surface && !out.opaque) out.opaque = everyPixelOpaque(out.surface);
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
