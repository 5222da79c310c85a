#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

namespace contentpack {

// What a written file is, as the manifest records it beside what it was drawn from: its size in
// bytes and a hash of its bytes. A file overwritten since (by hand, by a copy, by another tool)
// no longer has the stamp it was written with, so it is drawn again. Null for a file that
// cannot be read.
nlohmann::ordered_json fileStamp(const std::filesystem::path& file);

}  // namespace contentpack
