// TouchMe's rules on plain numbers, without pictures or frames: three panels of 3 x 4 cells
// scroll down the screen, each cell holding a Tibos face, a television, a laptop or a vase drawn
// at random when its panel is filled. A tap on a Tibos earns $100 and, like a tap on nothing,
// speeds the scrolling up; a tap on the furniture ends the game, and so does a Tibos that comes
// down to the bottom untapped. The scene hands over each frame, each quarter second and each tap
// and draws what the rules say; the random draws are the game's own (lrand48), in its order.
#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <vector>

class TouchMeRules {
 public:
  static constexpr int kPanels = 3;

  // What lies on a panel: the furniture ends the game when tapped; a money popup stays where a
  // Tibos was tapped, unseen once faded, and takes a tap on it without effect.
  enum class Kind { Tibos, Furniture, Popup };
  // The sizes the game plays on, in screen pixels: the screen, a panel's picture, the "100"
  // popup's width and a Tibos face's height.
  struct Layout {
    float screenWidth = 0, screenHeight = 0;
    float panelWidth = 0, panelHeight = 0;
    float popupWidth = 0, tibosHeight = 0;
  };
  // Something on a panel, its middle in the panel's own coordinates (from its lower left).
  struct Object {
    int kind = 0;  // 1..18 as TouchMeManager numbers them; 0 for a money popup
    Kind is = Kind::Popup;
    float x = 0, y = 0;
    bool tapped = false;  // a Tibos that earned its money: it shrinks away and counts no more
  };
  // An object by its panel (0 to 2) and its place in the panel's list.
  struct Ref {
    int panel = 0;
    size_t index = 0;
    bool operator==(const Ref&) const = default;
  };
  // What a tap met on one panel: an object, and for a Tibos the popup it left there.
  struct Hit {
    Ref object;
    Kind is = Kind::Popup;
    size_t popup = 0;
  };
  // What a tap did: the first object under it on each panel, in panel order; `lost` when one
  // is furniture (the game is over, the speed unchanged), else the scrolling sped up.
  struct Tap {
    std::vector<Hit> hits;
    bool lost = false;
  };
  // Something on screen, for pointing at it: where its middle is now.
  struct OnScreen {
    Ref object;
    Kind is = Kind::Popup;
    float x = 0, y = 0;
  };
  // Hears of a panel's refill as it happens: the panel emptied, then each new object in turn,
  // before the next draw, so that what the listener draws follows the panel's own draws.
  struct Events {
    std::function<void(int panel)> emptied;
    std::function<void(Ref)> placed;
  };

  // The grid of a panel (a side margin of 0.08 of its width, 3 x 4 whole-pixel cells) and the
  // panels stacked from the screen's middle upwards.
  TouchMeRules() = default;
  explicit TouchMeRules(const Layout& layout);
  // Fills the three panels for the start: at or below three quarters of the screen's height
  // cells stay empty, so that the first objects take a moment to come down.
  void fillForStart(const Events& events);
  // A game from the start: the first speed, no money, not over.
  void start();

  // ---- the clock of the game ----
  // One frame: the panels move by the speed; a Tibos not tapped whose middle has come down to
  // 0.4 of its height above the bottom edge gets away. Returns every one that did on the first
  // panel that had one (the game is then over).
  std::vector<Ref> frame();
  // Every quarter second: a panel wholly below the screen goes back on top, three panel heights
  // up, and is filled anew; a speed beyond -4.75 relaxes by one step.
  void quarter(const Events& events);

  // ---- taps ----
  // A tap at a point on screen; nothing while the game is over.
  Tap tap(float x, float y);
  // The object under a point on a panel: the first, in the panel's order, whose middle lies
  // within half a cell each way, a tapped Tibos passed over.
  const Object* objectAt(int panel, float x, float y, size_t* index = nullptr) const;

  // ---- what is on screen ----
  const std::vector<Object>& objects(int panel) const { return panels_[size_t(panel)].objects; }
  const Object& at(Ref ref) const { return panels_[size_t(ref.panel)].objects[ref.index]; }
  float panelY(int panel) const { return panels_[size_t(panel)].y; }  // its middle's height
  void setPanelY(int panel, float y) { panels_[size_t(panel)].y = y; }
  // Where an object's middle is on screen.
  float screenX(Ref ref) const;
  float screenY(Ref ref) const;
  // The objects and popups whose middles lie on the screen, panel by panel, in each panel's order.
  std::vector<OnScreen> onScreen() const;

  // ---- laying out a moment of play ----
  void clearPanel(int panel);
  Ref addObject(int panel, int kind, float x, float y);

  // ---- the game's numbers ----
  float speed = 0;  // pixels per frame, negative: downwards
  float money = 0;  // won so far
  bool over = false;
  float scaleFactor = 1;  // the screen's width / 320
  float sideMargin = 0;
  int cellWidth = 0, cellHeight = 0;

  static Kind kindOf(int kind);  // a kind number's role; 0 and unknown numbers are popups

 private:
  struct Panel {
    float y = 0;
    std::vector<Object> objects;
  };
  void fill(int panel, bool atStart, const Events& events);
  bool withinReach(const Panel& panel, const Object& object, float x, float y) const;
  float worldY(const Panel& panel, float y) const;
  void speedUp();
  size_t addPopup(int panel, const Object& tibos);

  Layout layout_;
  std::array<Panel, kPanels> panels_{};
};
