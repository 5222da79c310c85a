#include "platform/backend/sdl/SdlUrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <mutex>
#include <thread>
#include <vector>

extern char** environ;

namespace platform::sdl {

// Shared with the waiting threads, which may outlive the opener: once it is gone their lines
// are dropped rather than sent to a sink that may be gone too.
struct SdlUrlOpener::Reports {
  std::mutex mutex;
  Diagnostics sink;
  bool open = true;

  void report(const std::string& url, const std::string& why) {
    const std::lock_guard<std::mutex> hold(mutex);
    if (open) sink("cannot open " + url + ": " + why);
  }
};

namespace {

constexpr const char* handler = "xdg-open";

// xdg-open's own exit codes, which say more than their numbers.
std::string exitReason(int status) {
  if (WIFSIGNALED(status)) {
    return std::string(handler) + " was killed by signal " + std::to_string(WTERMSIG(status));
  }
  const int code = WEXITSTATUS(status);
  const std::string number = " (exit status " + std::to_string(code) + ")";
  switch (code) {
    case 3:
      return std::string(handler) + " found no program to open it with" + number;
    case 4:
      return std::string("the program ") + handler + " chose failed to open it" + number;
    default:
      return std::string(handler) + " failed" + number;
  }
}

}  // namespace

SdlUrlOpener::SdlUrlOpener(Diagnostics diagnostics) : reports_(std::make_shared<Reports>()) {
  reports_->sink = diagnostics ? std::move(diagnostics) : [](const std::string& line) {
    std::cerr << line + "\n" << std::flush;
  };
}

SdlUrlOpener::~SdlUrlOpener() {
  const std::lock_guard<std::mutex> hold(reports_->mutex);
  reports_->open = false;
}

void SdlUrlOpener::open(const std::string& url) {
  // The handler's own chatter (and a browser's) stays off the app's streams: the line below
  // says what went wrong.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  for (int fd = 0; fd <= 2; ++fd) {
    posix_spawn_file_actions_addopen(&quiet, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  }
  std::string name = handler;
  std::string address = url;
  std::vector<char*> argv{name.data(), address.data(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, handler, &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) {
    reports_->report(url, spawned == ENOENT
                              ? std::string(handler) + " is not on PATH"
                              : std::string(handler) + " cannot start: " + std::strerror(spawned));
    return;
  }
  std::thread([reports = reports_, url, pid] {
    int status = 0;
    pid_t r;
    do {
      r = ::waitpid(pid, &status, 0);
    } while (r < 0 && errno == EINTR);
    if (r < 0) return;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    reports->report(url, exitReason(status));
  }).detach();
}

}  // namespace platform::sdl
