#pragma once

#include <filesystem>
#include <string>

namespace bench {

// 191 scenes holding 403 images in all, entered one after another; with `draw`, every frame
// is drawn (each image decoded as soon as it shows), else the run is headless.
void manyScenes(const std::filesystem::path& assets, bool draw, int w, int h);

// The app itself over the demo content pack: every scene of its catalogue entered in turn, 36
// frames each, every frame drawn.
void appScenes(const std::filesystem::path& assets, int w, int h, bool windowed);

// The high-water mark of this process's memory (VmHWM), in MB.
double ownPeakMegabytes();

// Peak memory of the run in a fresh process, which reports its own high-water mark (the
// kernel's figure for a child would count the pages it shared with this one before exec).
double peakMegabytesOf(const std::filesystem::path& assets, const std::string& run, int w, int h);

}  // namespace bench
