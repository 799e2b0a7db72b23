// The spiders on screen: one picture per column, the clock handed to the rules (every frame and
// the 0.05 s tick), the pictures placed and faded as the rules say, and the threads.
#include <algorithm>
#include <cmath>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/renderer.h"
#include "engine/sprite.h"
#include "games/spiderdrop/spider_drop.h"
#include "games/spiderdrop/spider_drop_manager.h"

using eng::Sprite;
using eng::Vec2;

namespace {

constexpr const char* kSpiderFile = "games/spider_drop/spider.png";
constexpr float kSpiderTick = 0.05f;
constexpr eng::Color4F kThreadColour{0.5f, 0.5f, 0.5f, 1.0f};
constexpr float kThreadWidth = 1;

Vec2 onScreen(SpiderDropRules::Spot s) { return {s.x, s.y}; }

// A spider's opacity at a point of its fade, as a fade from fully shown computes it.
uint8_t opacityAt(float faded) { return uint8_t(std::lround(std::clamp(255.f + (0.f - 255.f) * faded, 0.f, 255.f))); }

void place(eng::Node* node, Vec2 at) {
  if (node->getPosition() != at) node->setPosition(at);
}

}  // namespace

void SpiderDrop::initSpiders() {
  spiderSize = Sprite::create(kSpiderFile)->getContentSize();
  rules = SpiderDropRules(
      {screenSize.width, screenSize.height, faceWidth, faceHeight, spiderSize.width, spiderSize.height});
  rules.listen({.hit = [this](int) { showHit(); },
                .scored = [this](SpiderDropRules::Spot at, int points) { showPoints(onScreen(at), points); },
                .over = [this] { gameOver(); }});
  spiders.clear();
  spiders.reserve(size_t(rules.columns()));
  for (int i = 0; i < rules.columns(); ++i) {
    auto* spider = Sprite::create(kSpiderFile);
    const int tag = SpiderDropManager::kFirstSpider_Tag + i;
    addChild(spider, tag, tag);
    spiders.push_back(spider);
  }
  showRules();
  schedule(&SpiderDrop::spiderTimer, kSpiderTick);
  // The moves go on with the other moves of the frame, before its timers: a game that ends there
  // has its hand-over timer counting from that same frame.
  runAction(eng::act::repeatForever(eng::act::callFunc([this] { advanceRules(); })));
}

void SpiderDrop::advanceRules() {
  rules.advance(eng::director().getDeltaTime());
  showRules();
}

void SpiderDrop::spiderTimer(float) {
  rules.tick();
  showRules();
}

void SpiderDrop::showRules() {
  place(face, onScreen(rules.face()));
  for (int i = 0; i < rules.columns(); ++i) {
    const SpiderDropRules::Spider& s = rules.spider(i);
    place(spiders[size_t(i)], onScreen(s.at));
    spiders[size_t(i)]->setOpacity(opacityAt(s.faded));
  }
}

void SpiderDrop::draw(eng::Renderer& renderer, const eng::Affine& toWorld) {
  eng::Layer::draw(renderer, toWorld);
  for (int i = 0; i < rules.columns(); ++i) {
    if (!rules.hasThread(i)) continue;
    const Vec2 at = onScreen(rules.spider(i).at);
    renderer.drawLine(toWorld, {at.x, screenSize.height}, at, kThreadColour, kThreadWidth);
  }
}
