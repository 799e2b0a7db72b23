// The SpiderDrop play scene: the pet's face low on the screen, a row of spiders above the top
// edge that let themselves down on threads at random, taps that slide the face sideways, hits
// that hurt it (the third ends the game) and points for every spider that ends its drop without
// hitting, the more the closer it passed. What is where and when are the rules' (SpiderDropRules):
// the scene hands them the frames, the ticks and the taps and draws what they say. Members are
// public so that tests can watch the game.
#pragma once
#include <vector>

#include "engine/geometry.h"
#include "games/game_outcome.h"
#include "games/play_shell.h"
#include "games/spiderdrop/spider_drop_rules.h"

namespace eng {
class LayerColor;
class Renderer;
class Sprite;
struct Touch;
}  // namespace eng

class SpiderDrop : public PlayScene<SpiderDrop> {
 public:
  // Builds the scene in order: dim layer, background, face with mouth and eyes, the spiders.
  bool init() override;
  // Installs the scene's single-touch listener each time the scene enters the stage.
  void onEnter() override;
  // The threads, above the background and below everything else.
  void draw(eng::Renderer& renderer, const eng::Affine& toWorld) override;

  // ---- construction ----
  void addEyes(eng::Sprite* faceSprite);  // eye whites, irises and lids (tags 5 to 10), blinking
  void initSpiders();                     // the rules, one spider picture per column; the spider timer starts

  // ---- the clock, handed to the rules ----
  void advanceRules();         // every frame: the drops and the face's slide move on
  void spiderTimer(float dt);  // every 0.05 s: ten random idle spiders start, then the hit test
  void showRules();            // the face and the spiders where the rules have them

  // ---- what the rules tell ----
  void showHit();                                   // the pained mouth, the face blinking, "ouch" or "ow"
  void showPoints(eng::Vec2 position, int points);  // the pleased mouth of a close pass, then the text
  void showScore(eng::Vec2 position, int points);   // the points' text, falling from where the spider ended

  // ---- the player ----
  bool onTouchBegan(eng::Touch* touch);  // every touch is claimed; it moves the face while playing
  void movePlayer(eng::Vec2 target);     // slides the face towards the tap, 0.65 face widths at most
  // The Left and Right moves: the face slides as a tap at that edge of the screen does.
  void slideToEdge(int side);  // -1 left, 1 right

  // ---- the end ----
  void gameOver();              // the points handed on, the failure sound, the dark layer
  void showResultScene(float);  // the one-shot timer that leaves for the result

  // ---- layout ----
  float scaleFactor = 0;
  float faceWidth = 0, faceHeight = 0;
  eng::Size spiderSize;

  // ---- nodes ----
  eng::LayerColor* gameOverLayer = nullptr;
  eng::Sprite* face = nullptr;
  eng::Sprite* mouth = nullptr;
  eng::Sprite* leftEyelid = nullptr;
  eng::Sprite* rightEyelid = nullptr;
  std::vector<eng::Sprite*> spiders;  // index i is column i; children of the layer

  // ---- the game ----
  SpiderDropRules rules;
  PlayedGame played;  // what the game hands its result, kept when it ends
  bool isGameOver = false;

 private:
  void blinkHurtFace();
};
