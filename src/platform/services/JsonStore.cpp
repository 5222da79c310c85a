#include "platform/services/JsonStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>

#include "platform/services/DurableFiles.h"
#include "platform/services/JsonText.h"
#include "platform/services/OrderedJsonParse.h"
#include "platform/services/RegularFile.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

std::string errnoText() {
  return std::strerror(errno);
}

void setError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

std::string timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

// The deepest nesting of arrays and objects, counted without parsing, so that a hostile file
// is refused before the parser or any later recursion sees it.
std::size_t nestingDepth(const std::string& text) {
  std::size_t depth = 0;
  std::size_t deepest = 0;
  scanOutsideStrings(text, [&](std::size_t i) {
    const char c = text[i];
    if (c == '{' || c == '[') {
      deepest = std::max(deepest, ++depth);
    } else if ((c == '}' || c == ']') && depth > 0) {
      --depth;
    }
    return i;
  });
  return deepest;
}

// One member a line, each value on its line whole: the file stays readable, and a deeply
// nested member costs its own bytes only, not an indentation for every level.
std::string encode(const nlohmann::ordered_json& table) {
  if (table.empty()) return "{}\n";
  std::string out = "{\n";
  bool first = true;
  for (auto it = table.begin(); it != table.end(); ++it) {
    if (!first) out += ",\n";
    first = false;
    out += "  " + nlohmann::ordered_json(it.key()).dump() + ": " + it.value().dump();
  }
  return out + "\n}\n";
}

// A symlinked file is saved into the file the link names, so the link stays a link.
fs::path resolvedTarget(const fs::path& path) {
  std::error_code ec;
  fs::path p = path;
  for (int hops = 0; hops < 40 && fs::is_symlink(p, ec); ++hops) {
    const fs::path to = fs::read_symlink(p, ec);
    if (ec) break;
    p = to.is_absolute() ? to : p.parent_path() / to;
  }
  return p;
}

fs::path temporaryFor(const fs::path& target) {
  return target.parent_path() / (target.filename().string() + ".tmp-" + std::to_string(::getpid()));
}

fs::path freeNameBeside(const fs::path& from, const std::string& why, int n) {
  std::string tag;
  for (char c : why) tag += (std::isalnum(static_cast<unsigned char>(c)) || c == '-') ? c : '-';
  if (tag.empty()) tag = "unusable";
  const std::string base = from.filename().string() + "." + tag + "-" + timestamp();
  return from.parent_path() / (n == 0 ? base : base + "-" + std::to_string(n));
}

bool isTemporaryOf(const std::string& name, const std::string& fileName) {
  const std::string prefix = fileName + ".tmp-";
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
  for (std::size_t i = prefix.size(); i < name.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  }
  return true;
}

}  // namespace

JsonStore::LoadResult JsonStore::load(const std::string& fileName) const {
  const fs::path path = pathOf(fileName);
  std::error_code ec;
  const auto status = fs::symlink_status(path, ec);
  if (status.type() == fs::file_type::not_found) return Absent{};
  if (ec) return Unusable{"cannot be read: " + ec.message()};
  std::string why;
  auto read = readRegularFile(path, maxFileBytes, &why);
  if (!read) return Unusable{why};
  std::string& text = *read;
  const auto known = known_.find(fileName);
  if (known != known_.end() && known->second.text == text) return Loaded{known->second.table};
  if (nestingDepth(text) > maxDepth) {
    return Unusable{"is nested deeper than " + std::to_string(maxDepth) + " levels"};
  }
  nlohmann::ordered_json table;
  try {
    table = parseOrderedJson(text);
  } catch (const nlohmann::json::parse_error& e) {
    return Unusable{std::string("is not valid JSON: ") + e.what()};
  } catch (const nlohmann::json::exception& e) {
    // A number too large for a double, among others.
    return Unusable{std::string("holds JSON that cannot be used: ") + e.what()};
  }
  if (!table.is_object()) {
    return Unusable{std::string("holds JSON but not an object (it is ") + table.type_name() + ")"};
  }
  known_[fileName] = Known{std::move(text), table};
  return Loaded{std::move(table)};
}

bool JsonStore::save(const nlohmann::ordered_json& table, const std::string& fileName,
                     std::string* error) const {
  std::string why;
  if (!durable::createDirectories(dir_, &why)) {
    setError(error, why);
    return false;
  }
  const fs::path target = resolvedTarget(pathOf(fileName));
  const fs::path temp = temporaryFor(target);
  std::string data;
  try {
    data = encode(table);
  } catch (const nlohmann::json::exception& e) {
    setError(error, std::string("cannot encode ") + fileName + ": " + e.what());
    return false;
  }
  // Numbers can grow when written out ("1e5" becomes "100000.0"): a file the next load would
  // refuse is not written, and the old one stays.
  if (data.size() > maxFileBytes) {
    setError(error, "cannot save " + fileName + ": it would be larger than " +
                        std::to_string(maxFileBytes) + " bytes");
    return false;
  }

  int fd;
  do {
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    setError(error, "cannot write " + temp.string() + ": " + errnoText());
    return false;
  }
  auto fail = [&](const std::string& what) {
    setError(error, what + " " + temp.string() + ": " + errnoText());
    if (fd >= 0) durable::closeFd(fd);
    ::unlink(temp.c_str());
    return false;
  };
  if (!durable::writeAll(fd, data)) return fail("cannot write");
  if (durable::fsyncFd(fd) != 0) return fail("cannot flush");
  const int closed = durable::closeFd(fd);
  fd = -1;
  if (closed != 0) return fail("cannot close");
  if (durable::renamePath(temp, target) != 0) {
    setError(error, "cannot replace " + target.string() + ": " + errnoText());
    ::unlink(temp.c_str());
    return false;
  }
  known_[fileName] = Known{std::move(data), table};
  // The new content is in place, but without the directory flushed the rename may not survive
  // a power cut: the caller hears of it and saves again.
  return durable::syncDirectory(target.parent_path(), error);
}

bool JsonStore::canSave(const std::string& fileName, std::string* error) const {
  std::error_code ec;
  if (fs::exists(dir_, ec) && !fs::is_directory(dir_, ec)) {
    setError(error, "it is a file, not a folder");
    return false;
  }
  if (!durable::createDirectories(dir_, error)) return false;
  // Only a file written shows what the folder allows: its permissions say nothing of a
  // read-only file system, nor of the rights of the superuser. The trial is the folder's own,
  // even when the file is a link: what the link names is the load's to judge.
  const fs::path temp = temporaryFor(pathOf(fileName));
  int fd;
  do {
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    setError(error, "cannot create a file in it: " + errnoText());
    return false;
  }
  durable::closeFd(fd);
  ::unlink(temp.c_str());
  return true;
}

fs::path JsonStore::setAside(const std::string& fileName, const std::string& why) const {
  const fs::path from = pathOf(fileName);
  std::error_code ec;
  for (int n = 0; n < 1000; ++n) {
    const fs::path to = freeNameBeside(from, why, n);
    if (fs::exists(to, ec) || fs::is_symlink(to, ec)) continue;
    // link + unlink rather than rename: a rename would replace a file that appeared meanwhile.
    if (::link(from.c_str(), to.c_str()) == 0) {
      ::unlink(from.c_str());
      return to;
    }
    if (errno == EEXIST) continue;
    // Filesystems without hard links: fall back to a rename checked just above.
    if (durable::renamePath(from, to) == 0) return to;
    return {};
  }
  return {};
}

fs::path JsonStore::keepCopy(const std::string& fileName, const std::string& why) const {
  const fs::path from = resolvedTarget(pathOf(fileName));
  std::error_code ec;
  for (int n = 0; n < 1000; ++n) {
    const fs::path to = freeNameBeside(from, why, n);
    if (fs::exists(to, ec) || fs::is_symlink(to, ec)) continue;
    // A second name for the same bytes: the save that follows replaces the file by a rename,
    // which leaves this name on the old content.
    if (::link(from.c_str(), to.c_str()) == 0) return to;
    if (errno == EEXIST) continue;
    if (fs::copy_file(from, to, fs::copy_options::none, ec)) return to;
    return {};
  }
  return {};
}

int JsonStore::removeTemporaries(const std::string& fileName) const {
  std::error_code ec;
  int removed = 0;
  for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
    if (!isTemporaryOf(it->path().filename().string(), fileName)) continue;
    std::error_code kind;
    if (!it->is_regular_file(kind) || it->is_symlink(kind)) continue;
    if (::unlink(it->path().c_str()) == 0) ++removed;
  }
  return removed;
}

fs::path JsonStore::defaultDirectory(const std::string& appFolder) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / appFolder;
  const char* home = std::getenv("HOME");
  fs::path base = (home && *home) ? fs::path(home) : fs::current_path();
  return base / ".local" / "share" / appFolder;
}

}  // namespace platform
