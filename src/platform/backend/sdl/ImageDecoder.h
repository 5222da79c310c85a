#pragma once

#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform::sdl {

// A decoded image: 32-bit ARGB pixels, and whether every pixel is
// fully opaque (then it is drawn without blending).
struct DecodedImage {
  std::string key;
  SDL_Surface* surface = nullptr;  // owned by whoever takes it; null when decoding failed
  bool opaque = false;
  std::string error;    // why there is no surface
  std::string warning;  // what the decoder had to say about a file it still decoded
};

// Decodes a file into a DecodedImage on the calling thread. The file is probed first, so that
// nothing over the pixel budget is ever decoded; the decoders' own messages end up in `error`
// and `warning`, never on stderr.
DecodedImage decodeImage(const std::string& key, const std::filesystem::path& file);

// Decodes image files on worker threads so that drawing never waits for a decode; the main
// thread takes the finished surfaces and draws from them.
class ImageDecoder {
 public:
  // `onFinished` runs on a worker thread after each decode (the window uses it to wake its
  // event loop).
  explicit ImageDecoder(int threads, std::function<void()> onFinished = {});
  ~ImageDecoder();
  ImageDecoder(const ImageDecoder&) = delete;
  ImageDecoder& operator=(const ImageDecoder&) = delete;

  void request(std::string key, std::filesystem::path file);
  std::vector<DecodedImage> takeFinished();
  bool hasFinished() const;
  void setOnFinished(std::function<void()> cb);

 private:
  void work();
  struct Job {
    std::string key;
    std::filesystem::path file;
  };
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  std::vector<DecodedImage> finished_;
  std::function<void()> onFinished_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace platform::sdl
