/*
 * Runs a test script against a runtime, one command per line, with virtual time and simulated
 * touches. runScript() hands each line to runLine(), which checks the arguments and calls the
 * matching method; a failure is thrown as an exception and ends the script with its line number.
 * Time moves only in wait() and drag(), while the other input commands just run the tasks already
 * due. Before any of this, screenFromScript() can read the screen size from the script's text,
 * since a runtime's metrics are fixed when it is built and the `screen` command merely checks
 * them.
 */
#include "platform/backend/headless/Driver.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "platform/backend/headless/ScriptTokens.h"
#include "platform/backend/headless/Topmost.h"
#include "platform/backend/sdl/PngFile.h"
#include "platform/backend/sdl/SdlRenderer.h"
#include "platform/backend/sdl/SdlResources.h"
#include "platform/display/Shapes.h"

namespace platform::headless {
namespace {

// The same length as the runtime's own frame, so a drag moves the finger about once per frame.
constexpr Millis frameMs = 1000.0 / ScreenMetrics::framesPerSecond;
// Far beyond any run a script stands for, and far below the times at which a frame's length
// vanishes in the clock's precision and the frame loop would stop advancing.
constexpr Millis latestClockMs = 1e12;

void expectClockBelowLatest(Millis end) {
  // Reaching the limit exactly is allowed. The cast below prints it as a whole number, without the
  // decimals std::to_string gives a double.
  if (end > latestClockMs) {
    throw DriverError("the script's clock cannot pass " +
                      std::to_string(static_cast<long long>(latestClockMs)) + " ms");
  }
}

// The pointer is borrowed from the display tree and holds only until the tree changes, so it must
// be used before any touch or task runs.
struct Found {
  const TextObject* text;
  Vec2 centre;
};

// Shown texts: visible through every ancestor, not fully transparent, and with their centre on
// the real screen and inside every clipping ancestor (a text scrolled out of its area is not
// shown).
void findTexts(const DisplayObject& o, const std::string& wanted, double parentAlpha, Rect clip,
               std::vector<Found>& found) {
  if (!o.visible()) return;
  // Alpha multiplies down the tree: a text at 0.5 in a group at 0.5 has 0.25 and still counts as
  // shown. A single zero hides the whole branch.
  const double alpha = parentAlpha * o.alpha();
  if (alpha <= 0) return;
  if (const auto* g = dynamic_cast<const Group*>(&o)) {
    if (const Rect* r = g->clipRect()) {
      const Vec2 a = g->localToStage({r->x, r->y});
      const Vec2 b = g->localToStage({r->right(), r->bottom()});
      // A flipped group can swap its corners on the stage, hence min and max. The result is cut to
      // the clip so far: an area from y = 100 to 500 inside one from 300 to 900 leaves 300 to 500.
      // An empty overlap ends the branch.
      const double x0 = std::max(clip.x, std::min(a.x, b.x));
      const double y0 = std::max(clip.y, std::min(a.y, b.y));
      const double x1 = std::min(clip.right(), std::max(a.x, b.x));
      const double y1 = std::min(clip.bottom(), std::max(a.y, b.y));
      if (x1 <= x0 || y1 <= y0) return;
      // `clip` is this call's own copy, so the smaller area applies to the children but not to the
      // group's siblings.
      clip = Rect{x0, y0, x1 - x0, y1 - y0};
    }
    for (const auto& child : g->children()) findTexts(*child, wanted, alpha, clip, found);
    return;
  }
  const auto* t = dynamic_cast<const TextObject*>(&o);
  if (!t || t->text() != wanted) return;
  const Size s = t->size();
  const Vec2 centre = t->localToStage({s.width / 2, s.height / 2});
  if (clip.contains(centre)) found.push_back({t, centre});
}

// Index 0 is the command, so arguments start at 1. The whole token has to be a number: "12px"
// leaves characters unread and is refused, and so are "nan" and "1e999", which strtod reads as not
// finite.
double number(const std::vector<std::string>& args, std::size_t i) {
  const std::string& s = args.at(i);
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(v)) {
    throw DriverError("not a number: \"" + s + "\"");
  }
  return v;
}

// A side as written: digits, after a minus or not. Whatever lies beyond the largest side
// counts as one pixel more than it, since a size that is refused is quoted as written.
std::optional<int> screenSide(const std::string& d) {
  const bool negative = d.starts_with('-');
  // An empty side or a lone minus has no digits.
  if (d.size() == (negative ? 1u : 0u)) return std::nullopt;
  long long side = 0;
  for (std::size_t i = negative ? 1 : 0; i < d.size(); ++i) {
    if (d[i] < '0' || d[i] > '9') return std::nullopt;
    // Capping at every digit, not after the last, keeps the product from overflowing however long
    // the text is.
    side = std::min<long long>(side * 10 + (d[i] - '0'), ScreenMetrics::maxSide + 1);
  }
  return static_cast<int>(negative ? -side : side);
}

// "WxH", any size that is written as one, whether a screen can be it or not.
std::optional<std::pair<int, int>> parseScreenSize(const std::string& s) {
  // Splits at the first x, so in "768x1024x2" the second side is "1024x2", which is refused for
  // its letter.
  const std::size_t x = s.find('x');
  if (x == std::string::npos) return std::nullopt;
  const auto w = screenSide(s.substr(0, x));
  const auto h = screenSide(s.substr(x + 1));
  if (!w || !h) return std::nullopt;
  return std::pair{*w, *h};
}

// `count` leaves out the command itself, which is also among the tokens.
void expectArgs(const std::vector<std::string>& tokens, std::size_t count, const char* usage) {
  if (tokens.size() != count + 1) throw DriverError(std::string("usage: ") + usage);
}

}  // namespace

Driver::Driver(Runtime& rt, std::ostream& err) : rt_(rt), err_(err) {
  // A callback set earlier is kept and still runs, after the scene's name has been written.
  auto previous = rt_.scenes().sceneChangeCallback();
  rt_.scenes().onSceneChange([this, previous](const std::string& name) {
    err_ << "scene: " << name << std::endl;
    if (previous) previous(name);
  });
}

Driver::~Driver() = default;

// Runs the tasks that are due without moving the clock, so the effects of a touch are in place
// before the next command.
void Driver::settle() {
  rt_.loop().runDue();
}

void Driver::wait(Millis ms) {
  if (ms < 0) throw DriverError("cannot wait a negative time");
  if (ms > maxWaitMs) {
    throw DriverError("cannot wait more than " + std::to_string(Driver::maxWaitMs) + " ms");
  }
  expectClockBelowLatest(rt_.clock().now() + ms);
  rt_.advanceBy(ms);
}

// press(), move() and release() all use touch id 0: a script has one finger, and its gesture may
// span several commands.
void Driver::press(double x, double y) {
  rt_.input().touchBegan(0, {x, y});
  settle();
}

void Driver::move(double x, double y) {
  rt_.input().touchMoved(0, {x, y});
  settle();
}

void Driver::release(double x, double y) {
  rt_.input().touchEnded(0, {x, y});
  settle();
}

// No virtual time passes between the two, but the tasks the press made due run before the release.
void Driver::tap(double x, double y) {
  press(x, y);
  release(x, y);
}

void Driver::drag(double x1, double y1, double x2, double y2, Millis ms) {
  if (ms < 0) throw DriverError("a drag cannot take a negative time");
  if (ms > maxDragMs) {
    throw DriverError("a drag cannot take more than " + std::to_string(Driver::maxDragMs) + " ms");
  }
  // Checked before the press, so a refused drag leaves no finger down.
  expectClockBelowLatest(rt_.clock().now() + ms);
  press(x1, y1);
  const Millis start = rt_.clock().now();
  // One move per frame and a last one exactly at `ms`. A drag of 40 ms from x = 100 to 300 moves
  // at 16.67, 33.33 and 40 ms, to 183.33, 266.67 and 300.
  for (Millis t = frameMs; t < ms + frameMs; t += frameMs) {
    const Millis at = std::min(t, ms);
    // Time goes first, so the frames and tasks up to this instant still see the finger at its
    // previous place.
    rt_.advanceTo(start + at);
    const double f = ms > 0 ? at / ms : 1;
    move(x1 + (x2 - x1) * f, y1 + (y2 - y1) * f);
    if (at >= ms) break;
  }
  release(x2, y2);
}

void Driver::tapText(const std::string& text) {
  const ScreenMetrics& m = rt_.screen();
  std::vector<Found> found;
  findTexts(rt_.stage(), text, 1, Rect{m.left, m.top, m.width, m.height}, found);
  if (found.empty()) throw DriverError("no shown text reads \"" + text + "\"");
  // Two equal texts are an error rather than a choice, since the script does not say which one it
  // means.
  if (found.size() > 1) {
    throw DriverError(std::to_string(found.size()) + " shown texts read \"" + text + "\"");
  }
  // A tap that lands on something drawn over the text (an advertisement, say) is not a tap on
  // the text, and a script that went on as if it were would test nothing.
  const Vec2 c = found[0].centre;
  const DisplayObject* top = topmostAt(rt_.stage(), c);
  if (top != found[0].text) {
    std::ostringstream where;
    where << "(" << c.x << ", " << c.y << ")";
    throw DriverError("\"" + text + "\" is covered at its centre " + where.str() + " by " +
                      (top ? describe(*top) : std::string("nothing that is drawn")));
  }
  tap(c.x, c.y);
}

void Driver::answerAlert(int button) {
  if (!rt_.alerts().open()) throw DriverError("no alert is open");
  // A refused answer is reported with the number of buttons the alert has.
  if (!rt_.alerts().answer(button)) {
    const auto* req = rt_.alerts().current();
    const std::size_t count = req ? req->buttons.size() : 0;
    throw DriverError("the alert has no button " + std::to_string(button) + " (it has " +
                      std::to_string(count) + ")");
  }
  settle();
}

void Driver::screenshot(const std::filesystem::path& png) {
  const ScreenMetrics& m = rt_.screen();
  // Uses the runtime's own resources if they are SDL ones. Otherwise a set rooted at the current
  // directory is made once and kept for later screenshots.
  auto* resources = dynamic_cast<sdl::SdlResources*>(&rt_.resources());
  if (!resources) {
    if (!ownResources_) {
      ownResources_ =
          std::make_unique<sdl::SdlResources>(std::filesystem::current_path(), m.contentScale);
    }
    resources = ownResources_.get();
  }
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, m.pixelWidth, m.pixelHeight, 32, SDL_PIXELFORMAT_RGB888);
  if (!surface) throw DriverError(std::string("cannot make a screen surface: ") + SDL_GetError());
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    SDL_FreeSurface(surface);
    throw DriverError(std::string("cannot make a software renderer: ") + SDL_GetError());
  }
  {
    sdl::SdlRenderer::Options options;
    // The stage is drawn just once, so images are decoded on the spot rather than in the
    // background.
    options.decodeInBackground = false;
    options.target = surface;
    sdl::SdlRenderer drawer(renderer, *resources, m, options);
    drawer.draw(rt_.stage());
    // Flushes what the renderer has queued, so that the surface holds the finished picture before
    // it is read. The block then ends the drawer's life while its renderer still exists.
    SDL_RenderPresent(renderer);
  }
  SDL_DestroyRenderer(renderer);
  if (screenshotSink_) {
    // The sink takes the place of the file. The owner frees the surface even if the sink throws.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> frame(surface, SDL_FreeSurface);
    screenshotSink_(*surface, png);
    return;
  }
  // An empty string means the file was written. The surface is freed before the result is looked
  // at, so the throw does not leak it.
  const std::string why = sdl::savePngFile(*surface, png);
  SDL_FreeSurface(surface);
  if (!why.empty()) throw DriverError("cannot write " + png.string() + ": " + why);
}

// Compares at the present instant and does not wait for a scene to arrive; a script has to wait
// first.
void Driver::expectScene(const std::string& name) {
  const std::string& current = rt_.scenes().currentName();
  if (current != name) {
    throw DriverError("expected scene " + name + ", but the scene is " +
                      (current.empty() ? std::string("(none)") : current));
  }
}

void Driver::runLine(const std::string& line, bool firstCommand) {
  const std::vector<std::string> t = tokenizeScriptLine(line);
  // The line must hold at least one token; runScript() skips blank lines and comments beforehand.
  const std::string& cmd = t.at(0);
  if (cmd == "screen") {
    expectArgs(t, 1, "screen WxH");
    const auto size = parseScreenSize(t[1]);
    // The size is checked for its form, then as a possible screen, then for its place in the
    // script, and last against the running screen, so the most basic problem is the one reported.
    if (!size) throw DriverError("not a screen size: \"" + t[1] + "\" (use WxH, e.g. 768x1024)");
    if (const auto problem = ScreenMetrics::sizeProblem(size->first, size->second, t[1]);
        !problem.empty()) {
      throw DriverError("screen " + problem);
    }
    if (!firstCommand) throw DriverError("screen must come before any other command");
    const ScreenMetrics& m = rt_.screen();
    if (size->first != m.pixelWidth || size->second != m.pixelHeight) {
      throw DriverError("screen " + t[1] + " differs from the running screen " +
                        std::to_string(m.pixelWidth) + "x" + std::to_string(m.pixelHeight));
    }
  } else if (cmd == "wait") {
    expectArgs(t, 1, "wait MS");
    wait(number(t, 1));
  } else if (cmd == "tap") {
    expectArgs(t, 2, "tap X Y");
    tap(number(t, 1), number(t, 2));
  } else if (cmd == "press") {
    expectArgs(t, 2, "press X Y");
    press(number(t, 1), number(t, 2));
  } else if (cmd == "move") {
    expectArgs(t, 2, "move X Y");
    move(number(t, 1), number(t, 2));
  } else if (cmd == "release") {
    expectArgs(t, 2, "release X Y");
    release(number(t, 1), number(t, 2));
  } else if (cmd == "drag") {
    expectArgs(t, 5, "drag X1 Y1 X2 Y2 MS");
    drag(number(t, 1), number(t, 2), number(t, 3), number(t, 4), number(t, 5));
  } else if (cmd == "tap-text") {
    expectArgs(t, 1, "tap-text \"TEXT\"");
    tapText(t[1]);
  } else if (cmd == "alert") {
    expectArgs(t, 1, "alert N");
    const double n = number(t, 1);
    // Whole numbers from 0 to 1000 only, so the cast below loses nothing: 2.5 is refused, not cut
    // to 2.
    if (n != std::floor(n) || n < 0 || n > 1000) throw DriverError("not a button number: " + t[1]);
    answerAlert(static_cast<int>(n));
  } else if (cmd == "screenshot") {
    expectArgs(t, 1, "screenshot FILE.png");
    screenshot(t[1]);
  } else if (cmd == "expect-scene") {
    expectArgs(t, 1, "expect-scene NAME");
    expectScene(t[1]);
  } else {
    throw DriverError("unknown command \"" + cmd + "\"");
  }
}

int Driver::runScript(std::istream& script) {
  std::string line;
  int number = 0;
  bool first = true;
  while (std::getline(script, line)) {
    // Blank lines and comments count too, so the number in a message matches the line in an
    // editor.
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    try {
      // Any standard exception stops the script here, including one thrown by a task or callback
      // that the command set off.
      runLine(line, first);
    } catch (const std::exception& e) {
      err_ << "script line " << number << ": " << e.what() << std::endl;
      return 1;
    }
    first = false;
  }
  return 0;
}

// Looks at the first command only. An empty result leaves `error` untouched when there is no such
// command or it gives no size, and fills it when the size is well formed but no screen can have
// it. `error` may be null.
std::optional<std::pair<int, int>> Driver::screenFromScript(const std::string& scriptText,
                                                            std::string* error) {
  std::istringstream in(scriptText);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    const std::size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos || line[start] == '#') continue;
    std::optional<std::pair<int, int>> size;
    std::string written;
    // A line that cannot be split into tokens counts as having no size; running the script reports
    // it.
    try {
      const std::vector<std::string> t = tokenizeScriptLine(line);
      if (t.size() == 2 && t[0] == "screen") {
        written = t[1];
        size = parseScreenSize(written);
      }
    } catch (const DriverError&) {
    }
    if (!size) return std::nullopt;  // the first command is something else
    const std::string problem = ScreenMetrics::sizeProblem(size->first, size->second, written);
    if (problem.empty()) return size;
    if (error) *error = "script line " + std::to_string(number) + ": screen " + problem;
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace platform::headless
