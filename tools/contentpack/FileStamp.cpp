/*
 * Reads a file in 64 KiB blocks and folds its bytes into a hash and a count, so any file size is
 * handled in constant memory.
 */
#include "FileStamp.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace contentpack {

nlohmann::ordered_json fileStamp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  // FNV-1a: no cryptography is needed to tell a changed file, only every byte counted.
  std::uint64_t hash = 14695981039346656037ull;
  std::uint64_t bytes = 0;
  std::vector<char> buffer(1 << 16);
  // The last read usually fails yet leaves a short block: 70000 bytes arrive as 65536, then 4464.
  while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
    const auto n = static_cast<std::size_t>(in.gcount());
    for (std::size_t i = 0; i < n; ++i) {
      hash = (hash ^ static_cast<unsigned char>(buffer[i])) * 1099511628211ull;
    }
    bytes += n;
  }
  if (in.bad()) return nullptr;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return {{"bytes", bytes}, {"fnv1a", hex}};
}

}  // namespace contentpack
