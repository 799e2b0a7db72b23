// The room's two drags: feeding a tray item to the pet's mouth, and washing the pet with the
// shower head.
#include "home/tray_and_shower.h"

#include "app/game_manager.h"
#include "engine/action.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "face/tibos_controler.h"

namespace {

// The dirt spots are children of the face with the tags -1 down to -20; a missing tag is simply
// skipped, so there may be fewer than twenty.
constexpr int kFirstDirtTag = -1;
constexpr int kLastDirtTag = -20;

// Picked from the tray and not eaten yet: it grew on picking and still has full opacity.
bool isHeld(const eng::Sprite* item) { return item->getOpacity() > 253 && item->getScale() >= 1; }

eng::Sprite* firstItemUnderTouch(eng::Sprite* tray, const TrayAndShower::TrayItems& items, eng::Touch* touch,
                                 bool onlyOnTray) {
  for (eng::Sprite* item : items) {
    // foodMoving gives an eaten item the tag -1, so this keeps it from being picked again.
    if (onlyOnTray && item->getTag() < 1) continue;
    if (GameManager::isTouchedMyChild(tray, item, touch)) return item;
  }
  return nullptr;
}

// A drink stays beside the mouth (below and to the left of it) while the pet sips.
void placeDrinkAtMouth(eng::Sprite* face, eng::Sprite* mouth, eng::Sprite* tray, eng::Sprite* item) {
  item->runAction(eng::act::scaleTo(0.02f, 0.9f));
  // Just under the limit in isHeld, so the drink no longer follows the finger though it looks
  // solid. The scale of 0.9 is what foodReturning later recognises as a drink that was sipped.
  item->setOpacity(252);
  // The mouth's position is in the face's coordinates and the item's in the tray's, so the point
  // goes through world space.
  eng::Vec2 m = face->convertToWorldSpace(mouth->getPosition());
  eng::Size s = item->getContentSize();
  eng::Vec2 beside(m.x - 0.38f * s.width, m.y - 0.38f * s.height);
  item->setPosition(tray->convertToNodeSpace(beside));
}

void swallowFood(eng::Sprite* item) {
  item->runAction(eng::act::together(eng::act::fadeOut(0.2f), eng::act::scaleTo(0.2f, 0)));
}

bool isInWashingZone(eng::Vec2 q, eng::Vec2 f, eng::Size fs) {
  // For a face of 100 by 100 at (200, 100), the finger washes from x 175 to 325 and from y 185 to
  // 335.
  return f.x - 0.25f * fs.width <= q.x && q.x <= f.x + 1.25f * fs.width && f.y + 0.85f * fs.height <= q.y &&
         q.y <= f.y + 2.35f * fs.height;
}

// Fades every visible dirt spot by one step; true when no spot had any opacity left.
bool washDirt(eng::Sprite* face, bool* anySpot) {
  bool anyVisible = false;
  for (int tag = kFirstDirtTag; tag >= kLastDirtTag; --tag) {
    auto* spot = face->getChildByTag<eng::Sprite>(tag);
    if (!spot) continue;
    *anySpot = true;
    if (spot->getOpacity() > 0) {
      // One step per move of the finger, so a spot at 255 takes 255 moves. The move that takes the
      // last spot from 1 to 0 still counts it as visible; only the next one reports nothing left.
      spot->setOpacity(uint8_t(spot->getOpacity() - 1));
      anyVisible = true;
    }
  }
  return !anyVisible;
}

float clampTo(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

bool TrayAndShower::foodSelect(eng::Sprite* tray, const TrayItems& items, eng::Touch* touch) {
  eng::Sprite* item = firstItemUnderTouch(tray, items, touch, true);
  if (!item) return false;
  item->runAction(eng::act::seq(eng::act::scaleTo(0.15f, 1.75f), eng::act::scaleTo(0.1f, 1.5f)));
  return true;
}

bool TrayAndShower::foodChkForMoving(eng::Sprite* face, eng::Sprite* mouth, eng::Sprite* tray, const TrayItems& items,
                                     eng::Touch* touch, float rowY, bool isDrink) {
  // Eaten items are included, so a finger still on one keeps the move from reaching the face;
  // foodMoving then leaves the item alone.
  eng::Sprite* item = firstItemUnderTouch(tray, items, touch, false);
  if (!item) return false;
  foodMoving(face, mouth, tray, item, touch, rowY, isDrink);
  return true;
}

void TrayAndShower::foodMoving(eng::Sprite* face, eng::Sprite* mouth, eng::Sprite* tray, eng::Sprite* item,
                               eng::Touch* touch, float rowY, bool isDrink) {
  eng::Vec2 p = tray->convertTouchToNodeSpace(touch);
  // The item follows only while the finger is above the tray's row, so sliding along the row does
  // not shift it.
  if (!(p.y > rowY) || !isHeld(item)) return;
  item->setPosition(p);

  bool onMouth = mouth->getBoundingBox().containsPoint(face->convertTouchToNodeSpace(touch));
  // The tag check lets an item be eaten once, even while swallowed food has not yet begun to fade
  // and still passes isHeld.
  if (!onMouth || item->getTag() < 1) return;
  GameManager::isEatingOrDrinking = true;
  item->setTag(-1);
  TibosControler::mouthCloseEating(mouth, isDrink);
  if (isDrink) placeDrinkAtMouth(face, mouth, tray, item);
  else swallowFood(item);
}

void TrayAndShower::foodReturn(const TrayItems& items, float trayWidth, float rowY, bool isDrink) {
  static constexpr float kSlots[5] = {-2.6f, -1.3f, 0, 1.3f, 2.6f};
  float centre = trayWidth / 2;
  for (size_t k = 0; k < items.size(); ++k) {
    // Slots are 1.3 item widths apart around the tray's middle: with a tray 500 wide and items 50
    // wide, x runs 120, 185, 250, 315, 380. The index goes straight into kSlots, so a tray may
    // hold at most five items.
    float x = centre + kSlots[k] * items[k]->getContentSize().width;
    foodReturning(items[k], x, rowY, isDrink);
  }
}

void TrayAndShower::foodReturning(eng::Sprite* item, float x, float y, bool isDrink) {
  using namespace eng::act;
  // Items still in their row stay put. isHeld alone would not tell them apart, as it also accepts
  // a resting item at scale 1.
  if (!(item->getPositionY() > y)) return;
  auto home = [&] { return moveTo(0.01f, {x, y}); };
  if (isHeld(item)) {
    item->runAction(seq(delay(0.15f), scaleTo(0.25f, 1), home()));
  } else if (!isDrink) {
    // Eaten food goes home after its 0.2 second fade in swallowFood, so the jump is not seen.
    item->runAction(seq(delay(0.35f), home()));
  } else if (item->getScale() < 1) {
    eng::Size s = item->getContentSize();
    // Left of the tray's own left edge by two item widths; the drink shrinks and fades on the way
    // and is moved home only afterwards.
    eng::Vec2 away(-2 * s.width, item->getPositionY() - 0.7f * s.height);
    item->runAction(
        seq(delay(1.5f), together(fadeOut(0.5f), scaleTo(0.5f, 0), moveTo(0.5f, away)), delay(0.15f), home()));
  }
}

void TrayAndShower::showering(eng::Sprite* head, float scale) {
  eng::ParticleConfig c = eng::ParticleConfig::fireworks();
  c.emissionRate = 1500 / 3.5f;
  c.angleVar = 20;
  c.radialAccel = 0;
  c.radialAccelVar = 0;
  c.additive = false;
  c.totalParticles = 80;
  c.texture = "particles/left_tear.png";
  c.angle = 235;
  c.duration = 16;
  c.speed = 150 * scale;
  c.speedVar = 80 * scale;
  c.startColor = {1, 1, 1, 1};
  c.startColorVar = {0, 0, 0, 0};
  c.endColor = {0.7f, 0.7f, 0.7f, 0.7f};
  c.endColorVar = {0, 0, 0, 0};
  c.life = 0.2f;
  c.lifeVar = 0.4f;
  c.startSize = 4 * scale;
  c.startSizeVar = 4.5f * scale;
  c.endSize = 4 * scale;
  c.endSizeVar = 1 * scale;
  c.gravity = {0, -300 * scale};
  eng::ParticleSystem* water = eng::ParticleSystem::create(c);
  eng::Size s = head->getContentSize();
  water->setPosition(0.15f * s.width, 0.75f * s.height);
  // As a child of the head, the water's source moves with it when showerMoving drags the head.
  head->addChild(water, 1);
}

bool TrayAndShower::showerMoving(eng::Sprite* face, eng::Sprite* head, eng::Touch* touch) {
  eng::Vec2 q = touch->getLocation();
  eng::Vec2 f = face->getPosition();
  eng::Size fs = face->getContentSize();
  // Holds the head up and to the left of the finger; whether it washes is judged by the finger's
  // place, not the head's.
  eng::Vec2 target(q.x - 0.16f * fs.width, q.y + 0.16f * fs.height);

  bool clean = true;
  if (isInWashingZone(q, f, fs)) {
    bool anySpot = false;
    bool nothingLeft = washDirt(face, &anySpot);
    clean = !anySpot || nothingLeft;
  }
  target.x = clampTo(target.x, f.x - 0.25f * fs.width, f.x + 1.25f * fs.width);
  target.y = clampTo(target.y, f.y + 0.75f * fs.height, f.y + 2.35f * fs.height);
  head->setPosition(target);
  return clean;
}
