// The SpiderDrop play scene: the pet's face low on the screen, a row of spiders above the top
// edge that let themselves down on threads at random, taps that slide the face sideways, hits
// that hurt it (the third ends the game) and points for every spider that ends its drop without
// hitting, the more the closer it passed. Members are public so that tests can watch the game.
#pragma once
#include <vector>

#include "engine/geometry.h"
#include "games/game_outcome.h"
#include "games/play_shell.h"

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
  void initSpiders();                     // one spider per column, then the first drops
  void dropSpiders();                     // every spider above the top edge; the spider timer starts

  // ---- spiders ----
  void spiderTimer(float dt);                       // ten random idle spiders start, then the hit test
  void runSpiderMoveSequence(eng::Sprite* spider);  // wait, drop to the face's level, fade, end of drop
  void spiderDropEnded(eng::Sprite* spider);        // scores the drop and sends the spider back up
  void checkForCollision();                         // the first spider in column order touching the face
  void showScore(eng::Vec2 position, int points);   // adds the points and lets their text fall

  // ---- the player ----
  bool onTouchBegan(eng::Touch* touch);  // every touch is claimed; it moves the face while playing
  void movePlayer(eng::Vec2 target);     // slides the face towards the tap, 0.65 face widths at most
  // The Left and Right moves: the face slides as a tap at that edge of the screen does.
  void slideToEdge(int side);  // -1 left, 1 right

  // ---- the end ----
  void stopAllSpiders();        // every spider freezes where it is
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
  float score = 0;
  PlayedGame played;  // what the game hands its result, kept when it ends
  int hitCount = 0;
  float hitDistance = 0;  // centre distance at or below which a spider hits the face
  bool isGameOver = false;

 private:
  void blinkHurtFace();
};
