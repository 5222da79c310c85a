#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app {

// Every image path the scenes use, once each, in catalogue order.
std::vector<std::string> catalogueImagePaths();

// What is wrong with a content directory, one line "PATH: reason" per problem: every image the
// scenes use, read from its header (and decoded too where `decode` is set) and compared with
// the size the pack's manifest gives for it; each "@2x" file beside it; "@2x" files with no
// plain file; the caption font. Empty when the app would show everything as meant.
std::vector<std::string> assetProblems(const std::filesystem::path& assetDir, bool decode = false);

}  // namespace app
