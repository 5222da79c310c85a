#pragma once

#include <filesystem>
#include <string>

namespace bench {

// The page image every heavy page uses: 450 x 3450 pixels of bands and fine detail, so that it
// decodes about as slowly as a real scanned page. Written once per directory.
std::filesystem::path writePageImage(const std::filesystem::path& dir);
// `count` further names for the same file (page000.png ...), so that each is decoded apart.
void linkPageImages(const std::filesystem::path& dir, int count);
std::string pageName(int i);
void writeButtonImages(const std::filesystem::path& dir);

}  // namespace bench
