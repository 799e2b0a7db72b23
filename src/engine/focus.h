// The keyboard focus over the running scene's buttons: the enabled, shown items of its menus
// that a tap could reach now (a card laid over the scene keeps the focus on its own buttons),
// in reading order. Tab and Shift+Tab go through them, an arrow (or a pad's d-pad) goes to the
// nearest one its way, Return and Space (a pad's A) press the focused one exactly as a tap on it
// does. The ring round it shows only once a key or pad has moved or pressed the focus, and goes
// when the finger (the mouse) is used again; a player who never uses keys never sees it.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/focus_order.h"
#include "engine/focus_ring.h"
#include "engine/geometry.h"

namespace eng {

class MenuItemImage;
class Node;
class Renderer;

// A button the focus can go to: the item, its box on the frame and its readable name,
// "<menu's focus scope>/<item's name>" ("home/games", "rulescard/play").
struct FocusStop {
  MenuItemImage* item = nullptr;
  Rect box;
  std::string name;
};

// The buttons of `scene` on a frame of `frame` that the focus goes through, in Tab order. Two
// buttons that would have one name are told apart by "-2", "-3", ... in that order.
std::vector<FocusStop> focusStops(Node* scene, Size frame);

class Focus {
 public:
  // Tab and Shift+Tab: the next or the previous button, round from the last to the first (and
  // back). With no button focused the focus comes in on the one marked to go first
  // (MenuItemImage::setFocusFirst), else on the first (or the last). False when there is none.
  bool next();
  bool previous();
  // An arrow: the nearest button that way (where the focus comes in when no button has it);
  // false when none lies that way.
  bool move(FocusDirection d);
  // Return or Space: the focused button is pressed as a tap would press it. While the ring is
  // hidden, or no button has the focus, this only shows the focus (on the first button when
  // none has it). False when the scene has no button.
  bool press();
  // Whether the ring shows (a key or pad was used since the last touch).
  bool shown() const { return shown_; }
  // A touch: the ring goes away; the focused button keeps the focus for the next key.
  void hide() { shown_ = false; }
  MenuItemImage* focused() const;
  const std::string& focusedName() const { return name_; }  // "" when no button has it
  // The names of the buttons the focus goes through now, in Tab order.
  std::vector<std::string> names() const;
  // Hears the name of each button the focus moves to.
  void setObserver(std::function<void(const std::string& name)> fn) { observer_ = std::move(fn); }
  // Once a frame, while the ring shows: a focused button that went away (a card opened over
  // it, its panel closed) hands the focus to a button marked to go first (a card's answer),
  // else back to the one focused before it when that one is there again, else to where the
  // focus comes in.
  void update();
  // The ring round the focused button, over the scene, while it shows.
  void draw(Renderer& renderer);
  // Lets go of the button and of the ring's pictures (the runtime shutting down).
  void clear();

 private:
  std::vector<FocusStop> stops();  // of the running scene; forgets the focus of a scene gone
  void focusOn(const FocusStop& stop);
  bool step(int by);
  std::weak_ptr<Node> scene_, current_, before_;
  std::string name_;
  bool shown_ = false;
  FocusRing ring_;
  std::function<void(const std::string&)> observer_;
};

}  // namespace eng
