#include "engine/focus.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/director.h"
#include "engine/engine.h"
#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/touch.h"

namespace eng {

namespace {

Rect worldBox(const Node* node) {
  const Size s = node->getContentSize();
  return node->nodeToWorldTransform().applyRect({0, 0, s.width, s.height});
}

// Whether the listener claims a tap or the pointer at world point `p`: a menu by a picture of
// its own there, any other listener by what it tells the pointer.
bool claims(const TouchListener& l, Vec2 p) {
  if (!listening(l)) return false;
  if (auto* menu = dynamic_cast<const Menu*>(l.owner)) return menu->takesTaps() && menu->frontItemAt(p, false);
  return l.onHover && l.onHover(p, true);
}

std::string lowered(std::string text) {
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The menu's focus scope, else the class of the layer it lies in.
std::string scopeOf(const Menu& menu) {
  if (!menu.focusScope().empty()) return menu.focusScope();
  for (const Node* n = menu.getParent(); n; n = n->getParent())
    if (dynamic_cast<const Layer*>(n)) return lowered(nodeClassName(n));
  return "scene";
}

std::string itemNameOf(const MenuItemImage& item) {
  std::string name = item.focusName();
  if (name.empty()) name = focusSlug(item.buttonName());
  if (name.empty() && item.getNormalImage()) name = focusNameOfPicture(item.getNormalImage()->getFile());
  return name.empty() ? "button" : name;
}

// The items of `menu` that a tap at their middle reaches, as the pointer finds them: none under
// a listener in front of the menu (`inFront`: another menu's pictures, a card), nor under an
// enabled item of the same menu drawn over it.
void addStops(const Menu& menu, const std::vector<const TouchListener*>& inFront, Size frame,
              std::vector<FocusStop>& out) {
  if (!menu.takesTaps()) return;
  const Rect screen(0, 0, frame.width, frame.height);
  const std::string scope = scopeOf(menu);
  for (const NodePtr& child : menu.getChildren()) {
    auto* item = dynamic_cast<MenuItemImage*>(child.get());
    if (!item || !item->isEnabled() || !item->isVisible() || !item->isFocusable()) continue;
    const Rect box = worldBox(item);
    const Vec2 middle(box.midX(), box.midY());
    if (!screen.containsPoint(middle) || menu.frontItemAt(middle, true) != item) continue;
    if (std::any_of(inFront.begin(), inFront.end(), [&](const TouchListener* l) { return claims(*l, middle); }))
      continue;
    out.push_back({item, box, scope});
  }
}

}  // namespace

std::vector<FocusStop> focusStops(Node* scene, Size frame) {
  std::vector<FocusStop> found;
  std::vector<const TouchListener*> inFront;
  for (const auto& listener : frontFirst(scene)) {
    auto* menu = dynamic_cast<const Menu*>(listener->owner);
    if (menu && listening(*listener)) addStops(*menu, inFront, frame, found);
    inFront.push_back(listener.get());
  }
  std::vector<Rect> boxes;
  for (const FocusStop& s : found) boxes.push_back(s.box);
  const std::vector<int> hosts = hostsOf(boxes);
  std::vector<FocusStop> ordered;
  std::map<std::string, int> seen;
  for (size_t i : tabOrder(boxes)) {
    FocusStop stop = found[i];
    // A badge without a name of its own is named after the button it lies on.
    std::string item = itemNameOf(*stop.item);
    if (hosts[i] >= 0 && stop.item->focusName().empty()) item = itemNameOf(*found[size_t(hosts[i])].item) + "-" + item;
    stop.name += "/" + item;
    if (const int n = ++seen[stop.name]; n > 1) stop.name += "-" + std::to_string(n);
    ordered.push_back(std::move(stop));
  }
  return ordered;
}

// ---- the focus ----

namespace {

int indexOf(const std::vector<FocusStop>& stops, const std::weak_ptr<Node>& item) {
  const auto node = item.lock();
  for (size_t i = 0; node && i < stops.size(); ++i)
    if (stops[i].item == node.get()) return int(i);
  return -1;
}

// Where the focus comes in: the button marked to go first, else the first (or, going
// backwards, the last) in reading order.
size_t entry(const std::vector<FocusStop>& stops, bool backwards = false) {
  for (size_t i = 0; i < stops.size(); ++i)
    if (stops[i].item->isFocusFirst()) return i;
  return backwards ? stops.size() - 1 : 0;
}

}  // namespace

std::vector<FocusStop> Focus::stops() {
  Director& d = director();
  Scene* scene = d.getRunningScene();
  if (scene_.lock().get() != scene) {
    current_.reset();
    before_.reset();
    name_.clear();
    scene_ = scene ? scene->weak_from_this() : std::weak_ptr<Node>();
  }
  if (!scene || d.isInTransition()) return {};
  return focusStops(scene, d.getWinSize());
}

MenuItemImage* Focus::focused() const {
  auto node = current_.lock();
  return node ? static_cast<MenuItemImage*>(node.get()) : nullptr;
}

void Focus::focusOn(const FocusStop& stop) {
  shown_ = true;
  if (focused() == stop.item) return;
  if (auto was = current_.lock()) before_ = was;
  current_ = stop.item->weak_from_this();
  name_ = stop.name;
  if (observer_) observer_(name_);
}

bool Focus::step(int by) {
  const std::vector<FocusStop> all = stops();
  if (all.empty()) return false;
  const int n = int(all.size()), at = indexOf(all, current_);
  const int to = at < 0 ? int(entry(all, by < 0)) : ((at + by) % n + n) % n;
  focusOn(all[size_t(to)]);
  return true;
}

bool Focus::next() { return step(1); }
bool Focus::previous() { return step(-1); }

bool Focus::move(FocusDirection d) {
  const std::vector<FocusStop> all = stops();
  if (all.empty()) return false;
  const int at = indexOf(all, current_);
  if (at < 0) {
    focusOn(all[entry(all)]);
    return true;
  }
  std::vector<Rect> boxes;
  for (const FocusStop& s : all) boxes.push_back(s.box);
  const int to = nearestInDirection(boxes, size_t(at), d);
  shown_ = true;
  if (to < 0) return false;
  focusOn(all[size_t(to)]);
  return true;
}

bool Focus::press() {
  const std::vector<FocusStop> all = stops();
  if (all.empty()) return false;
  const int at = indexOf(all, current_);
  if (at < 0 || !shown_) {
    focusOn(all[at >= 0 ? size_t(at) : entry(all)]);
    return true;
  }
  // The tap's own path: its call-back, which may replace the scene or take the button away.
  const NodePtr keep = all[size_t(at)].item->shared_from_this();
  all[size_t(at)].item->activate();
  return true;
}

std::vector<std::string> Focus::names() const {
  std::vector<std::string> out;
  const Director& d = director();
  if (!d.getRunningScene() || d.isInTransition()) return out;
  for (const FocusStop& s : focusStops(d.getRunningScene(), d.getWinSize())) out.push_back(s.name);
  return out;
}

void Focus::update() {
  if (!shown_) return;
  const std::vector<FocusStop> all = stops();
  if (name_.empty() || indexOf(all, current_) >= 0) return;
  const std::weak_ptr<Node> gone = current_;
  // A card's own answer first (it has just opened), else the button focused before (a card over
  // it has just closed), else where the focus comes in.
  const bool answer = std::any_of(all.begin(), all.end(), [](const FocusStop& st) { return st.item->isFocusFirst(); });
  const int back = answer ? -1 : indexOf(all, before_);
  current_.reset();
  name_.clear();
  if (!all.empty()) focusOn(all[back >= 0 ? size_t(back) : entry(all)]);
  before_ = gone;
}

void Focus::draw(Renderer& renderer) {
  MenuItemImage* item = focused();
  if (!shown_ || !item || !item->isRunning()) return;
  ring_.draw(renderer, worldBox(item), director().getWinSize());
}

void Focus::clear() {
  scene_.reset();
  current_.reset();
  before_.reset();
  name_.clear();
  shown_ = false;
  ring_ = FocusRing();
}

}  // namespace eng
