#pragma once

#include <functional>
#include <string>

#include "platform/services/UrlOpener.h"

namespace platform::sdl {

// Opens web addresses with SDL_OpenURL (the desktop's handler, xdg-open on Linux).
class SdlUrlOpener : public UrlOpener {
 public:
  using Diagnostics = std::function<void(const std::string&)>;
  // Without a sink, a failure goes to stderr.
  explicit SdlUrlOpener(Diagnostics diagnostics = {});
  void open(const std::string& url) override;

 private:
  Diagnostics diagnostics_;
};

}  // namespace platform::sdl
