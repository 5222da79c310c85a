#include "platform/services/JsonStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {

namespace {

std::string errnoText() {
  return std::strerror(errno);
}

void setError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// Writes all of `data` to fd, retrying short writes.
bool writeAll(int fd, const std::string& data) {
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// Without this the rename itself may not survive a power cut.
void syncDirectory(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

}  // namespace

JsonStore::LoadResult JsonStore::load(const std::string& fileName) const {
  const fs::path path = pathOf(fileName);
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    if (ec) return Unusable{"cannot be read: " + ec.message()};
    return Absent{};
  }
  if (fs::is_directory(path, ec)) return Unusable{"is a directory, not a file"};
  std::ifstream in(path, std::ios::binary);
  if (!in) return Unusable{"cannot be read: " + errnoText()};
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return Unusable{"cannot be read: " + errnoText()};
  nlohmann::ordered_json table;
  try {
    table = nlohmann::ordered_json::parse(text.str());
  } catch (const nlohmann::json::parse_error& e) {
    return Unusable{std::string("is not valid JSON: ") + e.what()};
  }
  if (!table.is_object()) {
    return Unusable{std::string("holds JSON but not an object (it is ") + table.type_name() + ")"};
  }
  return Loaded{std::move(table)};
}

bool JsonStore::save(const nlohmann::ordered_json& table, const std::string& fileName,
                     std::string* error) const {
  const fs::path target = pathOf(fileName);
  std::error_code ec;
  fs::create_directories(dir_, ec);
  if (ec) {
    setError(error, "cannot create directory " + dir_.string() + ": " + ec.message());
    return false;
  }
  const fs::path temp =
      target.parent_path() / (target.filename().string() + ".tmp-" + std::to_string(::getpid()));
  std::string data;
  try {
    data = table.dump(2) + "\n";
  } catch (const nlohmann::json::exception& e) {
    setError(error, std::string("cannot encode ") + fileName + ": " + e.what());
    return false;
  }

  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    setError(error, "cannot write " + temp.string() + ": " + errnoText());
    return false;
  }
  auto fail = [&](const std::string& what) {
    setError(error, what + " " + temp.string() + ": " + errnoText());
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return false;
  };
  if (!writeAll(fd, data)) return fail("cannot write");
  if (::fsync(fd) != 0) return fail("cannot flush");
  int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return fail("cannot close");
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    setError(error, "cannot replace " + target.string() + ": " + errnoText());
    ::unlink(temp.c_str());
    return false;
  }
  syncDirectory(target.parent_path());
  return true;
}

fs::path JsonStore::setAside(const std::string& fileName, const std::string& why) const {
  const fs::path from = pathOf(fileName);
  // The reason becomes part of a file name: keep it to characters that are safe there.
  std::string tag;
  for (char c : why) tag += (std::isalnum(static_cast<unsigned char>(c)) || c == '-') ? c : '-';
  if (tag.empty()) tag = "unusable";
  const std::string base = from.filename().string() + "." + tag + "-" + timestamp();
  std::error_code ec;
  for (int n = 0; n < 1000; ++n) {
    fs::path to = from.parent_path() / (n == 0 ? base : base + "-" + std::to_string(n));
    if (fs::exists(to, ec) || fs::is_symlink(to, ec)) continue;
    // link + unlink rather than rename: a rename would replace a file that appeared meanwhile.
    if (::link(from.c_str(), to.c_str()) == 0) {
      ::unlink(from.c_str());
      return to;
    }
    if (errno == EEXIST) continue;
    // Filesystems without hard links: fall back to a rename checked just above.
    if (::rename(from.c_str(), to.c_str()) == 0) return to;
    return {};
  }
  return {};
}

fs::path JsonStore::defaultDirectory(const std::string& appFolder) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / appFolder;
  const char* home = std::getenv("HOME");
  fs::path base = (home && *home) ? fs::path(home) : fs::current_path();
  return base / ".local" / "share" / appFolder;
}

}  // namespace platform
