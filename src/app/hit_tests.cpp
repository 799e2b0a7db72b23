// Whether a touch falls on the pet's face, on a child sprite, or on a sprite of the scene layer.
#include "app/game_manager.h"
#include "engine/sprite.h"
#include "engine/touch.h"

bool GameManager::isTouchedTibos(eng::Sprite* sprite, eng::Touch* touch, eng::Size size) {
  eng::Vec2 p = sprite->getPosition();
  eng::Vec2 q = touch->getLocation();
  bool inX = p.x - size.width / 2 <= q.x && q.x <= p.x + size.width / 2;
  bool inY = p.y <= q.y && q.y <= p.y + size.height;
  return inX && inY;
}

bool GameManager::isTouchedTibosChild(eng::Sprite* parent, eng::Sprite* child, eng::Touch* touch) {
  eng::Vec2 inParent = parent->convertTouchToNodeSpace(touch);
  return child->getBoundingBox().containsPoint(inParent);
}

bool GameManager::isTouchedMe(eng::Sprite* sprite, eng::Touch* touch) {
  return sprite->getBoundingBox().containsPoint(touch->getLocation());
}

bool GameManager::isTouchedMyChild(eng::Sprite* parent, eng::Sprite* child, eng::Touch* touch) {
  return isTouchedTibosChild(parent, child, touch);
}
