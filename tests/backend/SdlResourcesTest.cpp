/*
 * Checks how fonts, text measuring, wrapping and image lookup behave against real files in a
 * temporary directory. Each test builds its own Resources, calls the lookups on it, then reads the
 * diagnostics it gathered to see what was reported and how often.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "backend/BackendFixture.h"
#include "platform/backend/sdl/FontCache.h"
#include "platform/backend/sdl/SdlResources.h"

using backend_test::TempDir;
using backend_test::writeImage;
using platform::Font;
using platform::sdl::SdlResources;

namespace {

struct Resources {
  // The callback holds this, so the object must stay where it was built. The directory and the
  // diagnostics are declared before res because members are built in that order and destroyed in
  // reverse.
  explicit Resources(double contentScale = 1)
      : res(dir.path, contentScale, [this](const std::string& l) { diagnostics.push_back(l); }) {}
  TempDir dir;
  std::vector<std::string> diagnostics;
  SdlResources res;
};

}  // namespace

TEST(SdlResources, AMissingCaptionFontFallsBackToComicNeueWithOneDiagnostic) {
  Resources r;
  const Font caption = Font::fromFile("TEMPSITC.TTF");
  EXPECT_EQ(r.res.fonts().fileFor(caption).filename(), "ComicNeue-Regular.otf");
  EXPECT_NE(r.res.fonts().get(caption, 40), nullptr);
  r.res.measure(caption, 30, "Chapter");
  // Three lookups at two sizes, 40 and 30, still leave one line: the report is per font file, not
  // per call or size.
  ASSERT_EQ(r.diagnostics.size(), 1u);
  EXPECT_NE(r.diagnostics[0].find("TEMPSITC.TTF"), std::string::npos);
}

TEST(SdlResources, SystemFacesAreRobotoAndDejaVuSansBold) {
  Resources r;
  EXPECT_EQ(r.res.fonts().fileFor(Font::system()).filename(), "Roboto-Regular.ttf");
  EXPECT_EQ(r.res.fonts().fileFor(Font::systemBold()).filename(), "DejaVuSans-Bold.ttf");
  EXPECT_NE(r.res.fonts().get(Font::systemBold(), 20), nullptr);
  // The welcome tour's start button is 480 wide; a wider face spills over its ends.
  EXPECT_LT(r.res.measure(Font::system(), 32, "Get Started with Question Bank!").width, 470);
  EXPECT_TRUE(r.diagnostics.empty());
}

TEST(SdlResources, MeasureGrowsWithTheTextAndTheSize) {
  Resources r;
  const Font f = Font::system();
  const auto shortLine = r.res.measure(f, 30, "Points");
  const auto longLine = r.res.measure(f, 30, "Points earned today");
  const auto bigger = r.res.measure(f, 60, "Points");
  EXPECT_GT(shortLine.width, 0);
  EXPECT_GT(longLine.width, shortLine.width);
  // The factor is 1.8 rather than 2 because glyph widths need not double exactly with the size.
  EXPECT_GT(bigger.width, 1.8 * shortLine.width);
  EXPECT_GT(r.res.lineHeight(f, 30), 30);
}

TEST(SdlResources, WrapBreaksAtBlanksWithinTheWidthAndKeepsALongWordWhole) {
  Resources r;
  const Font f = Font::system();
  const double width = 200;
  const auto lines =
      r.res.wrap(f, 24, "The rise of nationalism in Europe  and its consequences", width);
  ASSERT_GT(lines.size(), 1u);
  std::string joined;
  for (const auto& l : lines) {
    EXPECT_LE(r.res.measure(f, 24, l).width, width) << l;
    EXPECT_NE(l.front(), ' ');
    joined += (joined.empty() ? "" : " ") + l;
  }
  // Each break is put back as one blank, so wrapping may drop only one. If a line ended at the
  // double blank after "Europe", the other blank would have to stay at that line's end.
  EXPECT_EQ(joined, "The rise of nationalism in Europe  and its consequences");

  // The long word may overflow the 60 units, but its neighbours must not share its line.
  const auto longWord = r.res.wrap(f, 24, "a Constitutionalisation b", 60);
  EXPECT_EQ(longWord, (std::vector<std::string>{"a", "Constitutionalisation", "b"}));
}

TEST(SdlResources, ImageSizesComeFromTheFileHeader) {
  Resources r;
  writeImage(r.dir.path / "a.png", 45, 345, {10, 20, 30, 255});
  writeImage(r.dir.path / "b.jpg", 64, 33, {10, 20, 30, 255});
  EXPECT_EQ(r.res.image("a.png").size, (platform::Size{45, 345}));
  EXPECT_EQ(r.res.image("b.jpg").size, (platform::Size{64, 33}));
  EXPECT_FALSE(r.res.image("a.png").missing);
  EXPECT_TRUE(r.diagnostics.empty());
}

TEST(SdlResources, DoubleDensityFileIsUsedFromContentScaleTwoButTheSizeStaysThePlainOne) {
  for (double scale : {1.0, 1.5, 2.0, 3.0}) {
    Resources r(scale);
    writeImage(r.dir.path / "pics/btn.png", 100, 40, {255, 0, 0, 255});
    writeImage(r.dir.path / "pics/btn@2x.png", 200, 80, {0, 255, 0, 255});
    writeImage(r.dir.path / "pics/plain.png", 10, 10, {0, 0, 255, 255});
    // At 1.5 the plain file is still chosen, and 3 uses the same @2x file as 2.
    const bool twice = scale >= 2;
    EXPECT_EQ(r.res.textureFile("pics/btn.png").filename(), twice ? "btn@2x.png" : "btn.png")
        << scale;
    EXPECT_EQ(r.res.textureFile("pics/plain.png").filename(), "plain.png");
    // Even when the 200 x 80 file is drawn, layout sees 100 x 40.
    EXPECT_EQ(r.res.image("pics/btn.png").size, (platform::Size{100, 40})) << scale;
  }
}

TEST(SdlResources, AMissingOrUndecodableImageGivesAPlaceholderAndOneDiagnosticEach) {
  Resources r;
  std::ofstream(r.dir.path / "broken.png") << "not an image at all";
  for (const char* path : {"nope/absent.png", "broken.png"}) {
    const auto info = r.res.image(path);
    EXPECT_TRUE(info.missing) << path;
    EXPECT_EQ(info.size, SdlResources::placeholderSize);
    // Asking again must add nothing: four calls, two diagnostics.
    r.res.image(path);
  }
  EXPECT_EQ(r.diagnostics, (std::vector<std::string>{"missing image: nope/absent.png",
                                                     "missing image: broken.png"}));
}
