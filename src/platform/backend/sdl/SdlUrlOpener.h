#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/services/UrlOpener.h"

namespace platform::sdl {

// Opens web addresses with the desktop's handler, xdg-open, given the address as its one
// argument (no shell sees it). The app's loop never waits for it: its exit is awaited on a
// thread of its own. When xdg-open is missing, cannot start or fails, one line names the
// address and the reason.
class SdlUrlOpener : public UrlOpener {
 public:
  // Called from the waiting thread too, so it must take lines from any thread; without a
  // sink, a failure goes to stderr.
  using Diagnostics = std::function<void(const std::string&)>;
  explicit SdlUrlOpener(Diagnostics diagnostics = {});
  ~SdlUrlOpener() override;
  SdlUrlOpener(const SdlUrlOpener&) = delete;
  SdlUrlOpener& operator=(const SdlUrlOpener&) = delete;

  void open(const std::string& url) override;

  struct Reports;

 private:
  std::shared_ptr<Reports> reports_;
};

}  // namespace platform::sdl
