/*
 * Turns a menu table into a scene definition and, when the scene is made, into a live screen. The
 * definition's callbacks and the screens share one constant copy of the table. create builds the
 * frame, the points label and the note before the entries, since the locks are handed the last
 * two, and fill then inserts everything in drawing order. Touches pass through one of two handlers
 * to act, which opens a target or leaves the decision to the lock. destroy empties the entry list,
 * and the handlers check their index against it.
 */
#include "app/shared/MenuScreen.h"

#include <algorithm>
#include <cmath>

#include "app/shared/ChapterInterstitial.h"
#include "app/shared/Fonts.h"
#include "app/shared/PointsLabel.h"
#include "app/shared/ScrollAreaJson.h"

namespace app {

namespace {

// Vertical travel must exceed this before the list takes the touch: from y 300, 310 still belongs
// to the button and 311 does not.
constexpr double handOverDistance = 10;
constexpr double captionLineSpacing = 60;
constexpr const char* oneMarkName = "oneMark";

nlohmann::ordered_json orNull(const std::optional<std::string>& s) {
  return s ? nlohmann::ordered_json(*s) : nlohmann::ordered_json(nullptr);
}

const char* tapLineName(TapLine t) {
  switch (t) {
    case TapLine::yes:
      return "yes";
    case TapLine::everyEvent:
      return "everyEvent";
    case TapLine::no:
      break;
  }
  return "no";
}

nlohmann::ordered_json entryJson(const MenuScene& menu, const MenuEntry& e) {
  nlohmann::ordered_json lines = nlohmann::ordered_json::array();
  for (const CaptionLine& line : e.captionLines) {
    // A button label is centred on its button: no offset applies to it.
    nlohmann::ordered_json offset = nullptr;
    // A line's own offset wins over the menu's common one, the same choice buildEntry makes when
    // it places the text.
    if (!e.captionIsButtonLabel) offset = line.xOffset.value_or(menu.captionXOffset);
    lines.push_back({{"text", line.text}, {"xOffset", offset}});
  }
  nlohmann::ordered_json lock = nullptr;
  if (e.locked) {
    lock = {{"flag", e.locked->flag},
            {"cost", e.locked->cost},
            {"iconFactor", e.locked->iconFactor},
            {"tapLine", tapLineName(e.locked->tapLine)}};
  }
  return {{"name", e.name},
          {"captionLines", lines},
          {"captionSize", e.captionSize},
          {"left", e.left.value},
          {"leftFromScreenEdge", e.left.fromScreenEdge},
          {"top", e.top},
          {"width", e.width},
          {"height", e.height},
          {"targetScene", orNull(e.targetScene)},
          {"captionIsButtonLabel", e.captionIsButtonLabel},
          {"lock", lock}};
}

nlohmann::ordered_json describeMenu(const MenuScene& menu) {
  nlohmann::ordered_json entries = nlohmann::ordered_json::array();
  for (const MenuEntry& e : menu.entries) entries.push_back(entryJson(menu, e));
  nlohmann::ordered_json label = nullptr;
  if (menu.pointsLabel) {
    label = *menu.pointsLabel == PointsLabelPlacement::besideBack ? "besideBack" : "atScreenLeft";
  }
  nlohmann::ordered_json note = nullptr;
  if (menu.notEnoughNote)
    note = *menu.notEnoughNote == NoteStyle::onFooter ? "onFooter" : "belowList";
  nlohmann::ordered_json header = nullptr;
  if (const auto& h = menu.headerImage) {
    header = {{"path", h->path},
              {"xFromScreenLeft", h->xFromScreenLeft},
              {"yFractionOfHeight", h->yFractionOfHeight},
              {"xScale", h->xScale},
              {"yScale", h->yScale},
              {"afterEntry", h->afterEntry},
              {"clearOfEntries", h->clearOfEntries}};
  }
  // The fixed value for the bottom bar mirrors create, which asks for a frame without one for
  // every menu. The ordered JSON type keeps the keys in the order written here.
  return {{"kind", "menu"},
          {"backTarget", orNull(menu.backTarget)},
          {"openedBy", menu.openedBy.empty() ? nullptr : nlohmann::ordered_json(menu.openedBy)},
          {"entries", entries},
          {"images", nlohmann::ordered_json::array()},
          {"scrollArea", menu.scrollArea ? scrollAreaJson(*menu.scrollArea) : nullptr},
          {"fixedBottomBar", false},
          {"pointsLabel", label},
          {"notEnoughNote", note},
          {"mergedNotice", menu.mergedNotice},
          {"headerImage", header},
          {"reloadsProfile", menu.reloadsProfile},
          {"chapterInterstitial", menu.chapterInterstitial},
          {"showLine", orNull(menu.showLine)}};
}

std::vector<std::string> menuImagePaths(const MenuScene& menu) {
  std::vector<std::string> paths;
  if (menu.backTarget) paths.insert(paths.end(), {"bg/back.png", "bg/backP.png"});
  if (!menu.entries.empty()) paths.insert(paths.end(), {"bg/button.jpg", "bg/buttonP.jpg"});
  for (const MenuEntry& e : menu.entries) {
    if (e.locked) {
      // One mention is enough however many entries are locked, hence the break.
      paths.push_back("lock.png");
      break;
    }
  }
  if (menu.headerImage) paths.push_back(menu.headerImage->path);
  return paths;
}

}  // namespace

SceneDef menuSceneDef(const MenuScene& menu) {
  // The callbacks below can run long after the caller's table is gone, so they share ownership of
  // a copy.
  auto shared = std::make_shared<const MenuScene>(menu);
  SceneDef def;
  def.name = menu.sceneName;
  def.kind = "menu";
  // A menu that needs neither step gets no first-load callback. Where both apply, the interstitial
  // is only started here and the profile reload does not wait for its events.
  if (menu.chapterInterstitial || menu.reloadsProfile) {
    def.firstLoad = [shared](AppContext& ctx) {
      if (shared->chapterInterstitial) runChapterInterstitial(ctx);
      if (shared->reloadsProfile) ctx.reloadUser();
    };
  }
  def.make = [shared](AppContext& ctx) -> std::unique_ptr<platform::Scene> {
    return std::make_unique<MenuScreen>(ctx, shared);
  };
  def.describe = [shared] { return describeMenu(*shared); };
  def.imagePaths = [shared] { return menuImagePaths(*shared); };
  return def;
}

MenuScreen::MenuScreen(AppContext& ctx, std::shared_ptr<const MenuScene> menu)
    : ctx_(ctx), menu_(std::move(menu)), screenHeight_(ctx.runtime.screen().height) {}

// Returns the first entry of that name, or null. The pointer goes into entries_ and is no longer
// valid after destroy.
const MenuScreen::Entry* MenuScreen::entry(const std::string& name) const {
  for (const Entry& e : entries_) {
    if (e.data->name == name) return &e;
  }
  return nullptr;
}

void MenuScreen::create() {
  const MenuScene& m = *menu_;
  const platform::ScreenMetrics& screen = ctx_.runtime.screen();
  // The centre for captions, note and notice comes either from the start-up width, 384 when that
  // is 768, or from the platform's constant content width.
  const double centreX =
      m.frameFromStartupValues ? ctx_.startup._x / 2 : platform::ScreenMetrics::contentWidth / 2;

  frame_ = ScreenFrame::make(ctx_, FrameOptions{.backTarget = m.backTarget,
                                                .fixedBottomBar = false,
                                                .scrollArea = m.scrollArea,
                                                .fromStartupValues = m.frameFromStartupValues,
                                                .revealTopEntry = true});
  // The label and the note have to exist before buildEntry runs, because each lock keeps the
  // pointers it is given: built later, a purchase would not refresh the label and a refusal would
  // show no note.
  if (m.pointsLabel) pointsLabel_ = makePointsLabel(ctx_, *m.pointsLabel);
  if (m.notEnoughNote) {
    double lastCentreY = 0;
    if (!m.entries.empty()) {
      const MenuEntry& last = m.entries.back();
      // For a last entry with top 410 and height 150, this is 485 below the screen's top edge. A
      // menu without entries passes 0.
      lastCentreY = screen.top + last.top + last.height / 2;
    }
    note_ = NotEnoughNote::make(ctx_, *m.notEnoughNote, centreX, lastCentreY, frame_.scrollView);
  }
  // buildEntry fills its slot in place by index, so all the slots must be there first.
  entries_.resize(m.entries.size());
  for (std::size_t i = 0; i < m.entries.size(); ++i) buildEntry(i, centreX);
  if (m.mergedNotice) merged_ = MergedNotice::make(ctx_, centreX);
  if (const auto& h = m.headerImage) {
    header_ = ctx_.runtime.display().newImage(h->path);
    header_->setScale(h->xScale, h->yScale);
    header_->setPosition(screen.left + h->xFromScreenLeft, h->yFractionOfHeight * screenHeight_);
  }

  platform::Group& v = view();
  // The bars never overlap; the bottom one goes in first, as the home menu orders them.
  frame_.insertChrome(v, /*bottomFirst=*/true);
  if (pointsLabel_) v.insert(pointsLabel_);
  if (frame_.scrollView) {
    // With a scroll area the list goes into the scrolling content, otherwise straight into the
    // view; the chrome and the points label stay outside the content in both cases.
    fill(frame_.scrollView->content());
    frame_.scrollView->restAtTop();
    v.insert(frame_.scrollView);
  } else {
    fill(v);
  }
  // Over the list: at its place on the bar nothing of the list is drawn, and lifted above a
  // banner it must not go under the entries.
  if (note_ && note_->style() == NoteStyle::onFooter) {
    v.insert(note_->backing());
    v.insert(note_->text());
  }
  // Has to be last: it compares positions on the stage, which are right only once the list is
  // filled, at rest and inserted.
  if (m.headerImage && m.headerImage->clearOfEntries) keepHeaderClearOfEntries();
}

// The header's centre follows the screen's height while the entries' tops follow its top edge:
// on a screen tall enough the two meet, and the image would hide the first captions. Measured
// on the stage with the list at rest, so that the room is the part of the area the student sees.
void MenuScreen::keepHeaderClearOfEntries() {
  if (!header_ || entries_.empty()) return;
  const platform::Rect header = header_->stageBounds();
  bool covers = false;
  double firstTop = entries_.front().button->stageBounds().y;
  // Every entry is looked at, because the table's order need not be the order from top to bottom.
  for (const Entry& e : entries_) {
    const platform::Rect r = e.button->stageBounds();
    covers = covers || header.overlaps(r);
    firstTop = std::min(firstTop, r.y);
  }
  if (!covers) return;
  // The free room runs from the top of the visible area down to the highest entry: an area
  // starting at 100 and a first entry at 260 leave 160.
  const double roomTop =
      frame_.scrollView ? frame_.scrollView->stageBounds().y : ctx_.runtime.screen().top;
  const double room = firstTop - roomTop;
  if (room <= 0) {  // the entry stands at the area's top: nothing of the image could show
    header_->setVisible(false);
    return;
  }
  // Lower than the image, the room takes it scaled down, keeping its shape, so that the area's
  // edge cuts none of it off.
  if (room < header.height) {
    // A room of 120 for an image 160 high gives 0.75. Both scales are multiplied by it, which also
    // respects a table that sets them differently.
    const double fit = room / header.height;
    header_->setScale(header_->scale().x * fit, header_->scale().y * fit);
  }
  const double centreY = roomTop + room / 2;
  // Moves the image by the distance between the wanted and the measured centre instead of
  // assigning centreY, because inside a scroll area its own coordinates are the list's and not the
  // stage's. A centre measured at 220 and wanted at 180 moves it up by 40.
  header_->setPosition(header_->x(), header_->y() + centreY - (header.y + header.height / 2));
}

// Builds the button, the captions and the lock of one entry but inserts none of them; fill does
// that, since the drawing order runs across entries.
void MenuScreen::buildEntry(std::size_t index, double centreX) {
  const MenuScene& m = *menu_;
  const MenuEntry& e = m.entries[index];
  const platform::ScreenMetrics& screen = ctx_.runtime.screen();
  platform::Display& display = ctx_.runtime.display();
  Entry& entry = entries_[index];
  // Points into the shared table, which is constant and kept alive by menu_, so it holds as long
  // as the screen does.
  entry.data = &e;

  platform::ImageButton::Options options;
  options.name = e.name;
  options.width = e.width;
  options.height = e.height;
  options.normalImage = "bg/button.jpg";
  options.pressedImage = "bg/buttonP.jpg";
  // As a button label only the first caption line is shown, and its xOffset plays no part.
  if (e.captionIsButtonLabel && !e.captionLines.empty()) {
    options.label = e.captionLines.front().text;
    options.labelFont = captionFont();
    options.labelSize = e.captionSize;
    options.labelColor = {1, 1, 1, 1};
    options.labelPressedColor = {1, 1, 1, 1};
  }
  entry.button = display.newButton(options);
  // The anchor is the top left corner so that the table's left and top can be used directly;
  // captions and icons are placed by their centres.
  entry.button->setAnchor(0, 0);
  const double left = e.left.fromScreenEdge ? screen.left + e.left.value : e.left.value;
  const double top = screen.top + e.top;
  entry.button->setPosition(left, top);
  const double centreY = top + e.height / 2;
  // Only a menu with a scroll area may use the scrolling handler, which dereferences the frame's
  // scroll view. Both handlers capture the index and not the entry, so that a touch arriving after
  // destroy can be recognised and dropped.
  if (m.scrollArea) {
    entry.button->onEvent([this, index](platform::ImageButton& b, const platform::TouchEvent& ev) {
      onScrollingTouch(index, b, ev);
    });
  } else {
    entry.button->onEvent([this, index](platform::ImageButton& b, const platform::TouchEvent& ev) {
      onStandingTouch(index, b, ev);
    });
  }

  // These two values place the lock icon. They start at the button's centre with width 0 and are
  // replaced by what the caption really measures; an entry without a caption has its icon on the
  // centre.
  platform::Vec2 firstCentre{left + e.width / 2, centreY};
  double firstWidth = 0;
  if (e.captionIsButtonLabel) {
    if (const auto& label = entry.button->labelObject()) firstWidth = label->size().width;
  } else {
    // The lines are spread evenly around the entry's centre: three would stand at -60, 0 and 60.
    // Across, they follow the menu's centre and not the button's, so a narrower button does not
    // move its caption.
    const auto count = static_cast<double>(e.captionLines.size());
    for (std::size_t i = 0; i < e.captionLines.size(); ++i) {
      const CaptionLine& line = e.captionLines[i];
      auto text = display.newText(line.text, captionFont(), e.captionSize);
      text->setColor({1, 1, 1, 1});
      // One line on the entry's centre; two lines 30 above and 30 below it.
      const double dy = (static_cast<double>(i) - (count - 1) / 2) * captionLineSpacing;
      text->setPosition(centreX + line.xOffset.value_or(m.captionXOffset), centreY + dy);
      entry.captions.push_back(std::move(text));
    }
    if (!entry.captions.empty()) {
      firstCentre = entry.captions.front()->position();
      firstWidth = entry.captions.front()->size().width;
    }
  }

  if (e.locked) {
    entry.lock = LockedEntryControl::make(ctx_, *e.locked, e.targetScene, firstCentre, firstWidth,
                                          centreY, {pointsLabel_, note_});
  }
}

// Insertion order is drawing order, so within each group the buttons go in before the captions
// that lie on them. The header image is placed among the entries, or after all of them when the
// one-mark entry is drawn last.
void MenuScreen::fill(platform::Group& target) {
  const MenuScene& m = *menu_;
  const std::size_t n = entries_.size();
  auto insertEntries = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) target.insert(entries_[i].button);
  };
  auto insertCaptions = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      for (const auto& c : entries_[i].captions) target.insert(c);
    }
  };

  // The value n stands for no such entry, whether the menu does not ask for this order or no entry
  // has the name; the other branch is then taken.
  std::size_t oneMark = n;
  if (m.scrollOrder == ScrollOrder::oneMarkAfterTopics) {
    for (std::size_t i = 0; i < n; ++i) {
      if (entries_[i].data->name == oneMarkName) oneMark = i;
    }
  }
  // In this order the header's afterEntry is not consulted: the image goes in after all buttons
  // and captions.
  if (oneMark < n) {
    insertEntries(0, oneMark);
    insertEntries(oneMark + 1, n);
    target.insert(entries_[oneMark].button);
    insertCaptions(0, oneMark);
    insertCaptions(oneMark + 1, n);
    insertCaptions(oneMark, oneMark + 1);
    if (header_) target.insert(header_);
  } else {
    // With five entries and a header after the second, split is 2: entries 0 and 1 go under the
    // image, 2 to 4 over it. Without a header split stays n and the second pair of calls inserts
    // nothing.
    std::size_t split = n;
    if (header_) {
      bool found = false;
      for (std::size_t i = 0; i < n && !found; ++i) {
        found = entries_[i].data->name == m.headerImage->afterEntry;
        if (found) split = i + 1;
      }
      if (!found) {
        ctx_.runtime.console().diagnostic("menu " + m.sceneName + ": no entry named " +
                                          m.headerImage->afterEntry +
                                          " for the header image; it goes after every entry");
      }
    }
    insertEntries(0, split);
    insertCaptions(0, split);
    if (header_) target.insert(header_);
    insertEntries(split, n);
    insertCaptions(split, n);
  }

  // The icons follow every button and caption, so no entry inserted later can cover a lock.
  for (const Entry& e : entries_) {
    if (e.lock) target.insert(e.lock->icon());
  }
  // A note in the footer style is left out here, because create puts it into the view itself.
  if (note_ && note_->style() == NoteStyle::belowList) target.insert(note_->text());
  if (merged_) merged_->insertInto(target);
}

void MenuScreen::onScrollingTouch(std::size_t index, platform::ImageButton& button,
                                  const platform::TouchEvent& event) {
  if (index >= entries_.size()) return;  // destroyed
  Entry& e = entries_[index];
  if (e.lock) e.lock->touchEvent();
  switch (event.phase) {
    case platform::TouchPhase::moved:
      // Only vertical travel hands the touch to the list; sideways never does.
      if (std::fabs(event.position.y - event.start.y) > handOverDistance) {
        frame_.scrollView->takeFocus(event);
      }
      break;
    case platform::TouchPhase::ended:
      // A finger that slid off the button before lifting does not trigger the entry.
      if (button.containsStage(event.position)) act(index);
      break;
    case platform::TouchPhase::began:
    case platform::TouchPhase::cancelled:
      break;
  }
}

void MenuScreen::onStandingTouch(std::size_t index, platform::ImageButton& button,
                                 const platform::TouchEvent& event) {
  if (index >= entries_.size()) return;  // destroyed
  Entry& e = entries_[index];
  // The tap line of an everyEvent entry comes before the phase is looked at.
  if (e.lock) e.lock->touchEvent();
  if (event.phase == platform::TouchPhase::ended && button.containsStage(event.position)) {
    act(index);
  }
}

void MenuScreen::act(std::size_t index) {
  const Entry& e = entries_[index];
  // A locked entry goes through its lock even after it is bought; tap reads the flag and opens the
  // target itself.
  if (e.lock) {
    e.lock->tap();
  } else if (e.data->targetScene) {
    ctx_.runtime.scenes().gotoScene(*e.data->targetScene, platform::Effect::slideFromRight, 500);
  }
  // A heading does nothing and writes nothing.
}

void MenuScreen::show(platform::Phase phase) {
  // Limited to the phase before the scene appears, so that the later phase of the same showing
  // does not print the line again.
  if (phase == platform::Phase::before && menu_->showLine) ctx_.print(*menu_->showLine);
}

void MenuScreen::destroy() {
  // Releases the lock controls too, so the answer to a question still open finds its control gone
  // and buys nothing. Handlers that still fire see an empty list and return.
  entries_.clear();
  pointsLabel_.reset();
  note_.reset();
  merged_.reset();
  header_.reset();
  frame_ = ScreenFrame{};
}

}  // namespace app
