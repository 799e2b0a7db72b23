#include "games/touchme/touchme_marks.h"

#include "engine/node.h"
#include "games/touchme/touchme_manager.h"

namespace touchme {

namespace {
constexpr int kTappedOpacity = 254;         // a tapped Tibos, just short of fully shown
constexpr int kShownOpacity = 255;          // neither tapped nor blinking
constexpr float kSmallestTappable = 0.25f;  // smaller objects have shrunk away
constexpr float kFullSize = 0.95f;          // the wobble's narrowest squeeze still counts as full size
}  // namespace

bool isTibos(const eng::Node* object) { return object->getTag() > 0; }

bool endsTheGame(const eng::Node* object) {
  const int tag = object->getTag();
  return tag == TouchMeManager::TV_Tag || tag == TouchMeManager::Laptop_Tag || tag == TouchMeManager::FlowerVase_Tag;
}

int moneyOf(const eng::Node* tibos) { return tibos->getTag(); }

bool isTapped(const eng::Node* object) { return isTibos(object) && object->getOpacity() == kTappedOpacity; }

void markTapped(eng::Node* object) { object->setOpacity(kTappedOpacity); }

bool isTappable(const eng::Node* object) { return object->getScale() >= kSmallestTappable && !isTapped(object); }

bool canGetAway(const eng::Node* object) {
  return isTibos(object) && object->getScale() >= kFullSize && object->getOpacity() == kShownOpacity;
}

}  // namespace touchme
