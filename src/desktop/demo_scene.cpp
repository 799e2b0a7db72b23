// The runtime demo: two pages that show every capability the game stands on, with pictures
// drawn by code. Page one: actions of every kind, a frame animation, labels and a timer, a
// custom-drawn curve, both particle presets, a menu and a sprite that follows the finger. Page
// two (reached through a fade): multi-line and boxed labels, mirroring, self-removing bursts.
#include "desktop/demo_scene.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

#include "desktop/demo_art.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/particles.h"
#include "engine/renderer.h"
#include "engine/scene_registry.h"
#include "engine/sprite.h"
#include "engine/touch.h"

namespace {

using namespace eng;
using namespace eng::act;

const char* kEffect = "sounds/happy_01.mp3";
const char* kMusic = "sounds/touch_me/bg_music_playing_forest_friends.mp3";
constexpr float kFade = 1.0f;

// Declared ahead because the "next page" button of DemoLayer builds page two, while the definition
// needs DemoPageTwo, which comes later.
Scene* createPageTwo();

// The game's handwriting font when the resource folder has it, else a font every Debian has.
std::string demoFont() {
  const char* game = "fonts/Handlee-Regular.ttf";
  // An empty full path means the game's font was not found. When it is found, the short name is
  // returned as it stands, not the resolved path.
  return files().fullPath(game).empty() ? "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" : game;
}

// Labels go in at z 5, above pictures (2) and the curve (1) but below the menu (10) and the
// finger's ring (50). The label is returned so that a caller can keep it and change its text
// later, as with clock_ and status_.
Label* text(Node* parent, const std::string& s, float size, Vec2 at, Color4B colour = {235, 235, 245, 255}) {
  Label* l = Label::createWithTTF(s, demoFont(), size);
  l->setTextColor(colour);
  l->setPosition(at);
  parent->addChild(l, 5);
  return l;
}

Sprite* picture(Node* parent, const std::string& file, Vec2 at, int z = 2) {
  Sprite* s = Sprite::create(file);
  s->setPosition(at);
  parent->addChild(s, z);
  return s;
}

// An image button of the menu with its caption on it.
MenuItemImage* button(Menu* menu, const char* normal, const char* selected, const std::string& caption, Vec2 at,
                      MenuItemImage::Callback onTap) {
  MenuItemImage* item = MenuItemImage::create(normal, selected, std::move(onTap));
  item->setPosition(at);
  // The caption is a child of the item, so its position counts in the item's own coordinates and
  // half the size puts it in the middle. The font follows the picture's height: an item 100 high
  // gets a caption of size 42.
  Size size = item->getContentSize();
  Label* l = Label::createWithTTF(caption, demoFont(), size.height * 0.42f);
  l->setPosition(size.width / 2, size.height / 2);
  item->addChild(l, 1);
  menu->addItem(item);
  return item;
}

AnimationPtr blinking() {
  auto anim = Animation::create();
  for (int i : {0, 1, 2, 3, 3, 2, 1, 0}) anim->addSpriteFrameWithFile(demo::faceFrame(i));
  anim->setDelayPerUnit(0.06f);
  anim->setLoops(1);
  return anim;
}

// A wave of nine points redrawn every frame as a Catmull-Rom curve over two axis lines.
class DemoCurve : public Node {
 public:
  void onEnter() override {
    Node::onEnter();
    // Asks for update on every frame; it moves phase_ on, and draw reads phase_ to shape the wave.
    scheduleUpdate();
  }
  void update(float dt) override { phase_ += dt; }
  void draw(Renderer& r, const Affine& toWorld) override {
    const Size s = getContentSize();
    const Color4F axis{0.55f, 0.6f, 0.75f, 1};
    r.drawLine(toWorld, {0, 0}, {s.width, 0}, axis, 2);
    r.drawLine(toWorld, {0, 0}, {0, s.height}, axis, 2);
    r.drawLine(toWorld, {0, s.height / 2}, {s.width, s.height / 2}, {0.35f, 0.38f, 0.5f, 1}, 1);
    std::vector<Vec2> points;
    for (int k = 0; k < 9; ++k) {
      // A sine times a cosine stays within -1..1, so the heights below stay between 0.1 and 0.9 of
      // the node's height. The x values run from 0 at k = 0 to the full width at k = 8.
      float wave = std::sin(phase_ * 1.3f + float(k) * 0.9f) * std::cos(float(k) * 0.4f + phase_ * 0.5f);
      points.push_back({s.width * float(k) / 8, s.height * (0.5f + 0.4f * wave)});
    }
    // Ten segments for each span between neighbouring points: nine points have eight spans, so the
    // curve gets 80.
    r.drawCatmullRom(toWorld, points, 10 * unsigned(points.size() - 1), {0.85f, 0.55f, 0.15f, 1}, 5);
    // The shift by 4 centres each 8 x 8 square on its point.
    for (Vec2 p : points) r.drawRect(toWorld * Affine{1, 0, 0, 1, p.x - 4, p.y - 4}, {8, 8}, {255, 240, 200, 255});
  }

 private:
  float phase_ = 0;
};

// What both demo pages start with: the demo pictures, the screen size and a plain backdrop.
class DemoPage : public Layer {
 protected:
  // Pages call this first in their init: every position and size they use is a fraction of W_ and
  // H_, which are 0 until it has run. The art is prepared here too, before a page asks for a
  // picture by its demo name. The backdrop's z of -1 keeps it behind the rest.
  bool initPage(Color4B backdrop) {
    if (!Layer::init()) return false;
    demo::prepareDemoArt();
    W_ = director().getWinSize().width;
    H_ = director().getWinSize().height;
    addChild(LayerColor::create(backdrop), -1);
    return true;
  }
  float W_ = 0, H_ = 0;
};

class DemoLayer : public DemoPage {
 public:
  bool init() override {
    if (!initPage({22, 26, 46, 255})) return false;
    text(this, "Florbin runtime demo", W_ * 0.07f, {W_ / 2, H_ * 0.955f}, {255, 225, 140, 255});
    clock_ = text(this, "running for 0 s", W_ * 0.04f, {W_ / 2, H_ * 0.915f});
    schedule(&DemoLayer::tickClock, 1.0f);
    addActionRows();
    addCurve();
    addParticles();
    addMenu();
    addFinger();
    return true;
  }

 private:
  // Counts its own calls, one a second, instead of adding up the time passed in.
  void tickClock(float) {
    ++seconds_;
    clock_->setString("running for " + std::to_string(seconds_) + " s");
  }

  // Here x and y are fractions of the screen, as in the row lists; text() takes pixels.
  void caption(const char* s, float x, float y) { text(this, s, W_ * 0.038f, {x * W_, y * H_}, {170, 180, 210, 255}); }
  void captions(std::initializer_list<std::pair<const char*, float>> row, float y) {
    for (const auto& [s, x] : row) caption(s, x, y);
  }

  void addActionRows() {
    const float d = W_ * 0.07f;
    Sprite* mover = picture(this, demo::kBall, {0.14f * W_, 0.80f * H_});
    Vec2 home = mover->getPosition();
    // The three targets are absolute and the last one is home, so the ball runs round a triangle
    // and does not drift however long it repeats.
    mover->runAction(repeatForever(seq(moveTo(0.6f, home + Vec2{d * 0.5f, d * 0.6f}),
                                       moveTo(0.6f, home + Vec2{-d * 0.5f, d * 0.6f}), moveTo(0.6f, home))));
    picture(this, demo::kSquare, {0.38f * W_, 0.80f * H_})
        ->runAction(repeatForever(seq(scaleTo(0.7f, 1.35f), scaleTo(0.7f, 0.7f))));
    picture(this, demo::kStar, {0.62f * W_, 0.80f * H_})
        ->runAction(repeatForever(seq(rotateTo(2, 360), rotateTo(0, 0))));
    picture(this, demo::kBall, {0.86f * W_, 0.80f * H_})->runAction(repeatForever(seq(fadeOut(0.9f), fadeIn(0.9f))));
    captions({{"move", 0.14f}, {"scale", 0.38f}, {"rotate", 0.62f}, {"fade", 0.86f}}, 0.725f);

    BezierConfig hop{{d, d * 1.6f}, {d * 2, -d * 1.6f}, {0, 0}};
    picture(this, demo::kStar, {0.10f * W_, 0.62f * H_})->runAction(repeatForever(bezierBy(2, hop)));
    picture(this, demo::kSquare, {0.40f * W_, 0.63f * H_})
        ->runAction(repeatForever(seq(easeElasticOut(moveBy(1.2f, {0, -d})), easeElasticIn(moveBy(1.2f, {0, d})))));
    picture(this, demo::kBall, {0.64f * W_, 0.62f * H_})
        ->runAction(repeatForever(seq(repeat(seq(together(rotateTo(0.3f, 90), scaleTo(0.3f, 1.3f)),
                                                 together(rotateTo(0.3f, 0), scaleTo(0.3f, 1))),
                                             2),
                                      delay(0.6f))));
    picture(this, demo::faceFrame(0), {0.86f * W_, 0.62f * H_})
        ->runAction(repeatForever(seq(delay(1.2f), animate(blinking()))));
    captions({{"bezier", 0.14f}, {"elastic", 0.40f}, {"spawn+repeat", 0.64f}, {"frames", 0.86f}}, 0.53f);
  }

  void addCurve() {
    auto* curve = make<DemoCurve>();
    // The node covers 0.07 to 0.93 of the width and 0.29 to 0.46 of the height, just under its
    // caption at 0.485.
    curve->setPosition(0.07f * W_, 0.29f * H_);
    curve->setContentSize({0.86f * W_, 0.17f * H_});
    addChild(curve, 1);
    caption("custom drawing: Catmull-Rom curve", 0.5f, 0.485f);
  }

  void addParticles() {
    ParticleConfig fw = ParticleConfig::fireworks();
    fw.texture = demo::kSpark;
    fw.totalParticles = 300;
    // At this rate, about 86 particles a second, 300 are sent out in 3.5 s. Speeds, gravity and
    // sizes are fractions of the screen, so the effect keeps its proportions at other frame sizes.
    fw.emissionRate = 300 / 3.5f;
    fw.speed = H_ * 0.2f;
    fw.speedVar = H_ * 0.05f;
    fw.gravity = {0, -H_ * 0.1f};
    fw.startSize = W_ * 0.025f;
    ParticleSystem* fireworks = ParticleSystem::create(fw);
    fireworks->setPosition(0.16f * W_, 0.13f * H_);
    addChild(fireworks, 3);

    ParticleConfig fl = ParticleConfig::flower();
    fl.texture = demo::kSpark;
    fl.totalParticles = 120;
    fl.emissionRate = 30;
    fl.startSize = W_ * 0.06f;
    fl.startSizeVar = W_ * 0.02f;
    fl.speed = W_ * 0.12f;
    ParticleSystem* flower = ParticleSystem::create(fl);
    flower->setPosition(0.84f * W_, 0.19f * H_);
    addChild(flower, 3);
    caption("fireworks", 0.16f, 0.12f);
    caption("flower", 0.84f, 0.12f);
  }

  void addMenu() {
    Menu* menu = Menu::create();
    // With the menu at the origin, the items' positions count from the layer's lower left corner,
    // like those of the other pictures.
    menu->setPosition(0, 0);
    addChild(menu, 10);
    button(menu, demo::kButtonBlue, demo::kButtonBlueOn, "next page", {0.28f * W_, 0.055f * H_},
           [](Node*) { director().replaceScene(createPageTwo(), kFade); });
    button(menu, demo::kButtonGreen, demo::kButtonGreenOn, "sound", {0.72f * W_, 0.055f * H_},
           [this](Node*) { toggleSound(); });
    // Shared by the sound button and the finger: toggleSound and follow both write here, and the
    // later one replaces the text.
    status_ = text(this, "touch and drag anywhere", W_ * 0.038f, {W_ / 2, 0.2f * H_});
  }

  void toggleSound() {
    bool haveEffect = !files().fullPath(kEffect).empty(), haveMusic = !files().fullPath(kMusic).empty();
    if (!haveEffect && !haveMusic) {
      status_->setString("no sound files in the resource folder");
      return;
    }
    if (haveEffect) audio().playEffect(kEffect);
    // Without music the effect must exist, since the case of neither file has already returned.
    if (!haveMusic) {
      status_->setString("effect played");
    } else if (audio().isBackgroundMusicPlaying()) {
      audio().stopBackgroundMusic();
      status_->setString("effect played, music stopped");
    } else {
      audio().playBackgroundMusic(kMusic, true);
      status_->setString("effect played, music playing");
    }
  }

  // A ring that jumps to the finger, follows it and fades when it lifts.
  void addFinger() {
    ring_ = picture(this, demo::kRing, {W_ / 2, H_ / 2}, 50);
    // Invisible until the first touch; the touch callbacks only change its opacity, and the sprite
    // stays in the layer.
    ring_->setOpacity(0);
    auto listener = TouchListener::create();
    listener->swallowTouches = true;
    listener->onTouchBegan = [this](Touch* t) {
      // A new touch may come while the last one's 0.4 s fade or the growing is still running. Left
      // alone, that fade would go on lowering the opacity set on the next line.
      ring_->stopAllActions();
      ring_->setOpacity(255);
      ring_->setScale(0.5f);
      ring_->runAction(easeElasticOut(scaleTo(0.6f, 1)));
      follow(t);
      return true;
    };
    listener->onTouchMoved = [this](Touch* t) { follow(t); };
    listener->onTouchEnded = [this](Touch*) { ring_->runAction(fadeOut(0.4f)); };
    addTouchListener(listener);
  }

  void follow(Touch* t) {
    // The ring is placed in this layer's coordinates, while the status line shows the touch's own
    // location.
    ring_->setPosition(convertTouchToNodeSpace(t));
    char where[64];
    std::snprintf(where, sizeof where, "finger at %.0f, %.0f", t->getLocation().x, t->getLocation().y);
    status_->setString(where);
  }

  int seconds_ = 0;
  Label* clock_ = nullptr;
  Label* status_ = nullptr;
  Sprite* ring_ = nullptr;
};

class DemoPageTwo : public DemoPage {
 public:
  bool init() override {
    if (!initPage({46, 22, 40, 255})) return false;
    text(this, "Page two", W_ * 0.08f, {W_ / 2, H_ * 0.93f}, {255, 200, 220, 255});
    Label* lines = Label::createWithTTF("A fade through black\nbrought you here.\nLabels keep several lines,",
                                        demoFont(), W_ * 0.05f, {}, TextHAlign::Center);
    lines->setPosition(W_ / 2, H_ * 0.8f);
    addChild(lines, 5);
    // The text box is centred at 0.66 of the height and 0.12 high, so it spans 0.60 to 0.72. The
    // pale rectangle below is placed by its lower left corner, (0.1, 0.6), to cover the same area,
    // and z 4 keeps it under the text.
    Label* boxed = Label::createWithTTF("and fit long sentences into a box, aligned to its right edge.", demoFont(),
                                        W_ * 0.045f, {W_ * 0.8f, H_ * 0.12f}, TextHAlign::Right, TextVAlign::Center);
    boxed->setPosition(W_ / 2, H_ * 0.66f);
    addChild(boxed, 5);
    LayerColor* box = LayerColor::create({255, 255, 255, 24}, W_ * 0.8f, H_ * 0.12f);
    box->setPosition(W_ * 0.1f, H_ * 0.6f);
    addChild(box, 4);

    // Twins: the right one is the left one mirrored by a negative x scale.
    for (float side : {-1.0f, 1.0f}) {
      Sprite* f = picture(this, demo::faceFrame(0), {W_ / 2 + side * W_ * 0.2f, H_ * 0.42f});
      // The first pass has side -1: it puts a face at 0.3 of the width with x scale -1.6. The
      // second puts one at 0.7 with x scale 1.6, so the left face carries the negative scale.
      f->setScale(side * 1.6f, 1.6f);
      f->runAction(repeatForever(seq(delay(1.5f), animate(blinking()))));
    }
    caption("mirrored twins", 0.5f, 0.3f);
    schedule([this](float) { burst(); }, 1.2f, "burst");

    Menu* menu = Menu::create();
    menu->setPosition(0, 0);
    addChild(menu, 10);
    button(menu, demo::kButtonBlue, demo::kButtonBlueOn, "back", {W_ / 2, 0.08f * H_},
           [](Node*) { director().replaceScene(createDemoScene(), kFade); });
    return true;
  }

 private:
  void caption(const char* s, float x, float y) { text(this, s, W_ * 0.04f, {x * W_, y * H_}, {220, 180, 200, 255}); }

  // A short flower burst at a new place each time; it removes itself when its particles are gone.
  void burst() {
    ParticleConfig c = ParticleConfig::flower();
    c.texture = demo::kSpark;
    c.totalParticles = 40;
    c.duration = 0.4f;
    c.life = 0.9f;
    c.lifeVar = 0.3f;
    c.speed = W_ * 0.25f;
    c.startSize = W_ * 0.05f;
    // 100 particles a second for 0.4 s make exactly the 40 allowed above. The last may live until
    // 0.4 + 0.9 + 0.3 = 1.6 s, longer than the 1.2 s between bursts, so two bursts can be on
    // screen together.
    c.emissionRate = 100;
    c.autoRemoveOnFinish = true;
    ParticleSystem* ps = ParticleSystem::create(c);
    ++bursts_;
    // Steps of 7 modulo 10 visit all ten places before one repeats: 7, 4, 1, 8, 5, 2, 9, 6, 3, 0.
    // Divided by 9, they spread over 0.2 to 0.8 of the width; the first burst is at about 0.67.
    ps->setPosition(W_ * (0.2f + 0.6f * float((bursts_ * 7) % 10) / 9), H_ * 0.2f);
    addChild(ps, 3);
  }

  int bursts_ = 0;
};

template <class L>
Scene* sceneWith() {
  Scene* scene = Scene::create();
  L* layer = make<L>();
  // A layer whose init fails is left out, and the caller still gets a scene, only an empty one.
  if (layer->init()) scene->addChild(layer);
  return scene;
}

Scene* createPageTwo() { return sceneWith<DemoPageTwo>(); }

}  // namespace

// Page two's "back" button also comes here, so going back builds a new first page whose clock
// starts again from 0.
eng::Scene* createDemoScene() { return sceneWith<DemoLayer>(); }

// Hands over the function, not a scene, so nothing is built until the registry calls it.
void registerDemoScene() { eng::SceneRegistry::instance().add(kDemoSceneName, createDemoScene); }
