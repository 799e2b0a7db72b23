// The spiders: one per column above the top edge, the timer that lets idle ones down at random,
// each drop (wait, fall to the face's level, fade, end of drop), and their threads.
#include "app/random_unit.h"
#include "engine/action.h"
#include "engine/renderer.h"
#include "engine/sprite.h"
#include "games/spiderdrop/spider_drop.h"
#include "games/spiderdrop/spider_drop_manager.h"
#include "games/spiderdrop/spider_drop_marks.h"

using eng::Sprite;
using eng::Vec2;

namespace {

constexpr const char* kSpiderFile = "games/spider_drop/spider.png";
constexpr float kSpiderTick = 0.05f;
// At 20 ticks a second this makes 200 picks a second, spread over all the spiders.
constexpr int kPicksPerTick = 10;
constexpr eng::Color4F kThreadColour{0.5f, 0.5f, 0.5f, 1.0f};
constexpr float kThreadWidth = 1;

}  // namespace

// Needs screenSize and faceWidth set beforehand. The layer holds the sprites as children, and the
// vector keeps plain pointers to them in column order.
void SpiderDrop::initSpiders() {
  spiderSize = Sprite::create(kSpiderFile)->getContentSize();
  // Half of each width: the centre distance at which the two just touch side by side. A spider 40
  // wide and a face 100 wide give 70.
  hitDistance = 0.5f * spiderSize.width + 0.5f * faceWidth;
  // Only whole columns count: 320 over 50 gives 6 and leaves 20 points free at the right. A width
  // of zero gives no spiders instead of a division by zero.
  const int columns = spiderSize.width > 0 ? int(screenSize.width / spiderSize.width) : 0;
  spiders.clear();
  spiders.reserve(size_t(columns));
  for (int i = 0; i < columns; ++i) {
    auto* spider = Sprite::create(kSpiderFile);
    const int tag = SpiderDropManager::kFirstSpider_Tag + i;
    addChild(spider, tag, tag);
    spiders.push_back(spider);
  }
  dropSpiders();
}

void SpiderDrop::dropSpiders() {
  for (size_t i = 0; i < spiders.size(); ++i) {
    spiders[i]->setPosition((float(i) + 0.5f) * spiderSize.width, screenSize.height + 0.5f * spiderSize.height);
    spiders[i]->stopAllActions();
  }
  // Taking the timer off first keeps a repeated call from leaving two running.
  unschedule(&SpiderDrop::spiderTimer);
  schedule(&SpiderDrop::spiderTimer, kSpiderTick);
}

void SpiderDrop::spiderTimer(float) {
  if (!spiders.empty()) {
    // Picks may repeat or land on a busy spider, and those are simply skipped, so a tick often
    // starts fewer than ten drops.
    for (int pick = 0; pick < kPicksPerTick; ++pick) {
      Sprite* spider = spiders[size_t(SpiderDropManager::randomPick(int(spiders.size())))];
      if (spiderdrop::isIdle(spider)) runSpiderMoveSequence(spider);
    }
  }
  checkForCollision();
}

void SpiderDrop::runSpiderMoveSequence(Sprite* spider) {
  using namespace eng::act;
  spider->setOpacity(255);
  // The target is fixed when the drop is set up. That works because taps slide the face sideways
  // only and its height stays the same.
  const Vec2 target{spider->getPositionX(), face->getPositionY() - 0.25f * face->getContentSize().height};
  // The draws in this order: the fall's length, the whole seconds of the wait, its fraction.
  const float u1 = randomUnit();
  // Each draw has its own statement because C++ leaves the evaluation order of call arguments
  // open. With u1 0.5, k 2 and u3 0.25, the spider waits 2.25 seconds and falls for 3.
  const int k = SpiderDropManager::randomPick(6);
  const float u3 = randomUnit();
  spider->runAction(seq(delay(float(k) + u3), moveTo(1 + 4 * u1, target), fadeOut(0.15f),
                        callFuncN([this](eng::Node* n) { spiderDropEnded(static_cast<Sprite*>(n)); })));
}

// The collision check comes first, so a hit at the very end of the fall counts as a hit and not as
// a pass. It may also end the game, and then the spider stays where it is.
void SpiderDrop::spiderDropEnded(Sprite* spider) {
  checkForCollision();
  if (isGameOver) return;
  const Vec2 end = spider->getPosition();
  if (spiderdrop::canHit(spider)) {
    const float distance = (end - face->getPosition()).length();
    const int points = SpiderDropManager::pointsForDistance(distance, hitDistance, faceWidth);
    if (points == SpiderDropManager::kClosePassPoints) {
      SpiderDropManager::tibosEnjoying(mouth);
      playEffect("sounds/gremlin-silly.mp3");
    }
    showScore(end, points);
  }
  // Back above the top edge, still faded out, ready to hit again.
  spider->setPosition(end.x, screenSize.height + spiderSize.height);
  // Cleared only after canHit() was read above, or a spider that had hit the face would earn
  // points as well.
  spiderdrop::clearHitMark(spider);
}

void SpiderDrop::draw(eng::Renderer& renderer, const eng::Affine& toWorld) {
  eng::Layer::draw(renderer, toWorld);
  for (const Sprite* spider : spiders) {
    // A spider that has already hit loses its thread for the rest of its drop.
    if (!spiderdrop::canHit(spider)) continue;
    const Vec2 at = spider->getPosition();
    renderer.drawLine(toWorld, {at.x, screenSize.height}, at, kThreadColour, kThreadWidth);
  }
}
