/*
 * Moves three panels of objects down the screen and decides what taps and arrivals at the bottom
 * do to money, speed and the end of the game. The constructor measures the grid, so it must have
 * run with a real layout before panels are filled. frame moves and checks, quarter recycles panels
 * and eases the speed, and tap earns or loses; all three do nothing once `over` is set. Objects
 * are named by panel and list index, and play only appends to a list until its panel is refilled,
 * so an index holds until then.
 */
#include "games/touchme/touchme_rules.h"

#include <cmath>
#include <cstdlib>

#include "app/random_unit.h"
#include "games/touchme/touchme_manager.h"

namespace {

constexpr float kStartSpeed = -3.5f;        // in scale factors per frame
constexpr float kRelaxedBeyond = -4.75f;    // the speed relaxes only while faster than this
constexpr float kStartClearHeight = 0.75f;  // part of the screen's height empty at the start
constexpr float kBottomLine = 0.4f;         // a Tibos this part of its height above the bottom got away
constexpr float kSideMargin = 0.08f;        // of a panel's width, on each side of the grid

// The speed table of a tap, in scale factors per frame: while the speed is above `above`, a tap
// adds `step` downwards. At -11 and below it stops growing.
struct SpeedStep {
  float above, step;
};
constexpr SpeedStep kSpeedSteps[] = {{-6.0f, 1.1f}, {-8.5f, 0.95f}, {-11.0f, 0.8f}};

}  // namespace

TouchMeRules::TouchMeRules(const Layout& layout) : layout_(layout) {
  scaleFactor = layout.screenWidth / 320;
  sideMargin = kSideMargin * layout.panelWidth;
  // Cells are cut down to whole pixels: a panel 320 wide has margins of 25.6, leaving 268.8, which
  // becomes 268 and then 89 per column.
  cellWidth = int(layout.panelWidth - 2 * sideMargin) / TouchMeManager::numberOfColumns;
  cellHeight = int(layout.panelHeight) / TouchMeManager::numberOfRows;
  for (int n = 0; n < kPanels; ++n) panels_[size_t(n)].y = layout.screenHeight / 2 + float(n) * layout.panelHeight;
}

TouchMeRules::Kind TouchMeRules::kindOf(int kind) {
  const int tag = TouchMeManager::getTagByIdx(kind);
  if (tag == TouchMeManager::Tibos_Tag) return Kind::Tibos;
  if (tag == TouchMeManager::TV_Tag || tag == TouchMeManager::Laptop_Tag || tag == TouchMeManager::FlowerVase_Tag)
    return Kind::Furniture;
  return Kind::Popup;
}

void TouchMeRules::fillForStart(const Events& events) {
  for (int n = 0; n < kPanels; ++n) fill(n, true, events);
}

// Resets only the numbers; the panels keep their objects and heights.
void TouchMeRules::start() {
  over = false;
  speed = kStartSpeed * scaleFactor;
  money = 0;
}

void TouchMeRules::fill(int panel, bool atStart, const Events& events) {
  Panel& p = panels_[size_t(panel)];
  p.objects.clear();
  if (events.emptied) events.emptied(panel);
  const int cw = cellWidth, ch = cellHeight;
  for (int i = 1; i <= TouchMeManager::numberOfRows; ++i) {
    for (int j = 1; j <= TouchMeManager::numberOfColumns; ++j) {
      // All three draws are made even for a cell that stays empty, and in separate statements so
      // that their order is fixed. Moving the skip above them would change every later cell.
      const long r = lrand48();
      const float u = randomUnit();
      // The cell's middle, shifted by up to an eighth of its width either way. With cells 89 wide
      // and a margin of 25.6, column 1 and u = 0.5 give 70.6, cut to 70.
      const int x = int(float(cw * j) + sideMargin - float(cw / 2) + float(cw) * (2 * u - 1) * 0.125f);
      const float v = randomUnit();
      // Here the shift is up to a sixth of the height: a cell 120 high puts row 1 between 40 and
      // 80.
      const int y = int(float(i * ch - ch / 2) + float(ch) * (2 * v - 1) / 6);
      const int kind = int(r % TouchMeManager::kindCount) + 1;
      if (atStart && worldY(p, float(y)) <= kStartClearHeight * layout_.screenHeight) continue;
      p.objects.push_back({kind, kindOf(kind), float(x), float(y), false});
      if (events.placed) events.placed({panel, p.objects.size() - 1});
    }
  }
}

// ---- the clock ----

std::vector<TouchMeRules::Ref> TouchMeRules::frame() {
  std::vector<Ref> gotAway;
  if (over) return gotAway;
  // All panels move before any is checked, so they keep their spacing even on the frame that ends
  // the game.
  for (Panel& p : panels_) p.y += speed;
  for (int n = 0; n < kPanels && gotAway.empty(); ++n) {
    const Panel& p = panels_[size_t(n)];
    for (size_t i = 0; i < p.objects.size(); ++i) {
      const Object& o = p.objects[i];
      if (o.is != Kind::Tibos || o.tapped) continue;
      if (worldY(p, o.y) <= kBottomLine * layout_.tibosHeight) gotAway.push_back({n, i});
    }
  }
  if (!gotAway.empty()) over = true;
  return gotAway;
}

void TouchMeRules::quarter(const Events& events) {
  if (over) return;
  const float h = layout_.panelHeight;
  for (int n = 0; n < kPanels; ++n) {
    Panel& p = panels_[size_t(n)];
    // The cut to a whole number rounds towards zero, so with h = 480 a panel at -479.5 waits and
    // one at -480 goes up.
    if (float(int(p.y)) <= -h) {
      // Adding three heights, rather than setting a fixed place, keeps the overshoot: -485 becomes
      // 955, still one height above the next panel.
      p.y += 3 * h;
      fill(n, false, events);
    }
  }
  // At scale 1 a single tap from -3.5 gives -4.6, which is left alone; a second gives -5.7, which
  // eases to -4.7 and stays there.
  if (speed < kRelaxedBeyond * scaleFactor) speed += scaleFactor;
}

// ---- taps ----

TouchMeRules::Tap TouchMeRules::tap(float x, float y) {
  Tap tap;
  if (over) return tap;
  // An object's reach can cross its panel's edge, so one tap may hit on two panels. A Tibos on an
  // earlier panel still earns its money when a later one holds furniture.
  for (int n = 0; n < kPanels && !tap.lost; ++n) {
    size_t index = 0;
    const Object* o = objectAt(n, x, y, &index);
    if (!o) continue;
    Hit hit{{n, index}, o->is};
    if (o->is == Kind::Furniture) {
      tap.lost = true;
    } else if (o->is == Kind::Tibos) {
      Object& tibos = panels_[size_t(n)].objects[index];
      tibos.tapped = true;
      money += float(TouchMeManager::Tibos_Tag);
      // Adding the popup may move the list in memory, so `o` and `tibos` must not be used after
      // this call; `hit` has already copied what it needs.
      hit.popup = addPopup(n, tibos);
    }
    tap.hits.push_back(hit);
  }
  if (tap.lost) over = true;
  else speedUp();
  return tap;
}

const TouchMeRules::Object* TouchMeRules::objectAt(int panel, float x, float y, size_t* index) const {
  const Panel& p = panels_[size_t(panel)];
  for (size_t i = 0; i < p.objects.size(); ++i) {
    const Object& o = p.objects[i];
    // Popups are not passed over, but they stand after the panel's cells in the list, so an
    // untapped object within reach is found first.
    if (o.tapped || !withinReach(p, o, x, y)) continue;
    if (index) *index = i;
    return &o;
  }
  return nullptr;
}

bool TouchMeRules::withinReach(const Panel& panel, const Object& object, float x, float y) const {
  const float px = object.x + (layout_.screenWidth / 2 - 0.5f * layout_.panelWidth);
  const float py = worldY(panel, object.y);
  return std::fabs(x - px) <= float(cellWidth / 2) && std::fabs(y - py) <= float(cellHeight / 2);
}

// Only the first matching row applies. At scale 1, taps alone lead from -3.5 through -4.6, -5.7,
// -6.8, -7.75, -8.7, -9.5 and -10.3 to -11.1, where no row matches any more.
void TouchMeRules::speedUp() {
  for (const SpeedStep& s : kSpeedSteps) {
    if (speed > s.above * scaleFactor) {
      speed -= s.step * scaleFactor;
      return;
    }
  }
}

// The popup stands where the Tibos was, kept within the screen's width by its own width (the
// panel's x and the screen's compared as they are: the panel spans the screen).
size_t TouchMeRules::addPopup(int panel, const Object& tibos) {
  const float w = layout_.popupWidth, right = layout_.screenWidth - 0.4f * w, left = 0.8f * w;
  float x = tibos.x;
  if (tibos.x > right) x = right;
  if (tibos.x < left) x = left;
  std::vector<Object>& objects = panels_[size_t(panel)].objects;
  // `tibos` is an element of this very list, so its values are read into the new object before the
  // list grows.
  objects.push_back({0, Kind::Popup, x, tibos.y, false});
  return objects.size() - 1;
}

// ---- where things are ----

float TouchMeRules::worldY(const Panel& panel, float y) const { return y + (panel.y - 0.5f * layout_.panelHeight); }

float TouchMeRules::screenX(Ref ref) const { return at(ref).x + (layout_.screenWidth / 2 - 0.5f * layout_.panelWidth); }

float TouchMeRules::screenY(Ref ref) const { return worldY(panels_[size_t(ref.panel)], at(ref).y); }

// A middle exactly on the screen's edge counts as on screen, and tapped Tibos faces are listed
// too.
std::vector<TouchMeRules::OnScreen> TouchMeRules::onScreen() const {
  std::vector<OnScreen> out;
  for (int n = 0; n < kPanels; ++n) {
    for (size_t i = 0; i < panels_[size_t(n)].objects.size(); ++i) {
      const Ref ref{n, i};
      const float x = screenX(ref), y = screenY(ref);
      if (x < 0 || x > layout_.screenWidth || y < 0 || y > layout_.screenHeight) continue;
      out.push_back({ref, at(ref).is, x, y});
    }
  }
  return out;
}

// ---- laying out ----

void TouchMeRules::clearPanel(int panel) { panels_[size_t(panel)].objects.clear(); }

// No event is sent, so a listener that draws the objects does not hear of this one.
TouchMeRules::Ref TouchMeRules::addObject(int panel, int kind, float x, float y) {
  std::vector<Object>& objects = panels_[size_t(panel)].objects;
  objects.push_back({kind, kindOf(kind), x, y, false});
  return {panel, objects.size() - 1};
}
