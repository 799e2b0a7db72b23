// The face show-case scene.
#include "face/face_demo.h"

#include "engine/action.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "face/tibos_controler.h"

using eng::Sprite;
using eng::Vec2;
namespace act = eng::act;

const std::vector<FaceDemo::Act>& FaceDemo::acts() {
  // Static because runShow() keeps references to these entries in its callbacks, long after this
  // call returns. The seconds must leave room for the act's effects: the tears emit for 10.5 s and
  // the last may live 0.55 s more, which fits into the 11.5 s of crying. One round of all the acts
  // takes 44 s.
  static const std::vector<Act> list = {
      {"Tibos at rest", 1.0f, &FaceDemo::showRest},
      {"Wink", 1.0f, &FaceDemo::showWink},
      {"Smile", 1.5f, &FaceDemo::showSmile},
      {"Crying: tears, shaking eyes", 11.5f, &FaceDemo::showCrying},
      {"Laugh", 5.5f, &FaceDemo::showLaugh},
      {"Punch 1 (from the left)", 1.6f, &FaceDemo::showPunch0},
      {"Punch 2 (from the right)", 1.6f, &FaceDemo::showPunch1},
      {"Punch 3 (mouth stays hurt)", 1.6f, &FaceDemo::showPunch2},
      {"Punch 4 (from the right)", 1.6f, &FaceDemo::showPunch3},
      {"Caress: hearts", 2.2f, &FaceDemo::showCaress},
      {"Eating", 3.6f, &FaceDemo::showEatingFood},
      {"Drinking", 3.5f, &FaceDemo::showDrinking},
      {"Speaking: no", 1.2f, &FaceDemo::showSpeaking1},
      {"Speaking: no, no", 1.6f, &FaceDemo::showSpeaking2},
      {"Speaking: no, no, no", 2.0f, &FaceDemo::showSpeaking3},
      {"Eyes follow the finger", 3.0f, &FaceDemo::showEyesFollowing},
  };
  return list;
}

bool FaceDemo::init() {
  if (!SceneLayer::init()) return false;
  // Sizes are laid out for a width of 320: on a screen 640 wide the scale is 2 and the caption's
  // font size becomes 40.
  fontScale = screenSize.width / 320;
  petface::preloadPictures();  // no file is read while an animation or effect plays

  auto* background = Sprite::create("bg/bg_home.jpg");
  background->setPosition(screenCenter);
  addChild(background, 0, 0);
  auto* sofa = Sprite::create("livingroom/sofa.png");
  sofa->setPosition(screenCenter.x, 0.27f * screenSize.height);
  addChild(sofa, 1);
  // Kept as a member because restFace() returns the face here and showPunch() uses its height as
  // the level where a knock ends.
  faceHome = {screenCenter.x, petface::kFootHeight * screenSize.height};
  // Must come before runShow(), whose acts use the face parts that this sets up.
  petface::build(*this, this, faceHome);

  caption = eng::Label::createWithTTF("", "fonts/Handlee-Regular.ttf", 20 * fontScale);
  caption->setTextColor({255, 255, 255, 255});
  caption->setPosition(screenCenter.x, screenSize.height - 40 * fontScale);
  addChild(caption, 20);

  // A small dark square where the finger is, so the eyes and the knock can be read.
  const float dot = 12 * fontScale;
  // Added below the caption (19 against 20), so the square never covers the text.
  marker = eng::LayerColor::create({40, 40, 40, 170}, dot, dot);
  marker->setVisible(false);
  addChild(marker, 19);
  runShow();
  return true;
}

// Each act starts from the face at rest; the show repeats for ever.
void FaceDemo::runShow() {
  std::vector<eng::ActionPtr> steps;
  for (const Act& a : acts()) {
    // The act is captured by reference, which holds because the list in acts() lives until the
    // program ends. The rest comes first, so it cannot undo what the act starts.
    steps.push_back(act::callFunc([this, &a] {
      restFace();
      caption->setString(a.caption);
      (this->*a.play)();
    }));
    // This delay alone decides when the next act begins. Nothing waits for the animations
    // themselves; whatever still runs is cut off by the next restFace().
    steps.push_back(act::delay(a.seconds));
  }
  // The show runs on the layer, not on a face part, so the stopAllActions() calls in restFace() do
  // not end it.
  runAction(act::repeatForever(act::sequence(std::move(steps))));
}

void FaceDemo::restFace() {
  // Actions stop before any pose is reset; one still running would overwrite the values set below
  // on its next step.
  for (Sprite* part : {face, leftEar, rightEar, mouth, leftIris, rightIris, leftEyelid, rightEyelid})
    part->stopAllActions();
  face->setPosition(faceHome);
  face->setScale(1);
  face->setRotation(0);
  for (Sprite* ear : {leftEar, rightEar}) {
    ear->setScale(1);
    ear->setRotation(0);
  }
  leftEyelid->setTexture("eyes/eye_normal.png");
  rightEyelid->setTexture("eyes/eye_normal.png");
  mouth->setTexture("mouth/mouth_normal.png");
  leftIris->setPosition(leftIrisHome);
  rightIris->setPosition(rightIrisHome);
  // Effects hang on the parts they were added to: hearts and stars on the face, tears on the two
  // lids.
  removeEffects(face);
  removeEffects(leftEyelid);
  removeEffects(rightEyelid);
  // Set only by the eating and drinking acts. Clearing the pointer keeps the following acts from
  // removing the same sprite twice.
  if (prop) {
    prop->removeFromParent();
    prop = nullptr;
  }
  marker->stopAllActions();
  marker->setVisible(false);
}

// Tears, hearts and stars of the act before go, so each act shows only its own.
void FaceDemo::removeEffects(eng::Node* part) {
  // Collected first and removed afterwards, because removeChild() changes the very list that the
  // loop walks. Children that are not particle systems stay.
  std::vector<eng::Node*> effects;
  for (const auto& child : part->getChildren())
    if (dynamic_cast<eng::ParticleSystem*>(child.get())) effects.push_back(child.get());
  for (eng::Node* effect : effects) part->removeChild(effect);
}

// The finger's spot, drawn centred on it.
void FaceDemo::pointAt(Vec2 p) {
  eng::Size dot = marker->getContentSize();
  // The marker is placed by its lower left corner, hence the shift by half its size: a square of
  // 12 pointed at (100, 50) goes to (94, 44).
  marker->setPosition(p.x - dot.width / 2, p.y - dot.height / 2);
  marker->setVisible(true);
}

// Empty because restFace() has already put the face into the pose to show.
void FaceDemo::showRest() {}

void FaceDemo::showWink() { TibosControler::eyeWinking(leftEyelid, rightEyelid); }

void FaceDemo::showSmile() { TibosControler::mouthSmile(mouth); }

void FaceDemo::showCrying() {
  TibosControler::tibosCrying(face, leftEar, rightEar);
  // The irises shake in an endless loop, so this act depends on the next restFace() to still them
  // and bring them home.
  TibosControler::tibosEyesStartCrying(leftEyelid, rightEyelid, leftIris, rightIris, leftIrisHome, rightIrisHome,
                                       fontScale);
  // The six clips form one sequence on the mouth, each starting when the one before it ends,
  // independent of the lids and ears.
  mouth->runAction(act::seq(
      act::animate(TibosControler::getTibosMouthStartCrying()), act::animate(TibosControler::getTibosMouthCrying1()),
      act::animate(TibosControler::getTibosMouthCrying2()), act::animate(TibosControler::getTibosMouthCrying3()),
      act::animate(TibosControler::getTibosMouthCrying4()), act::animate(TibosControler::getTibosMouthFinishCrying())));
}

void FaceDemo::showLaugh() {
  TibosControler::tibosLaugh(face, leftEar, rightEar);
  TibosControler::tibosEyesLaugh(leftEyelid, rightEyelid);
  mouth->runAction(act::seq(act::animate(TibosControler::getTibosMouthStartLaugh()),
                            act::animate(TibosControler::getTibosMouthLaugh()),
                            act::animate(TibosControler::getTibosMouthFinishLaugh())));
}

// A tap on the cheek on one side: pained eyes and mouth, the knock, dazed irises, stars.
void FaceDemo::showPunch(int counter, bool fromLeft) {
  Vec2 at = face->getPosition();
  // The side of the touch decides the direction of the knock. With the face at x 160 and 200 wide,
  // a punch from the left lands at x 100, which is less than 160, so punchKnock() pushes the face
  // right.
  Vec2 touch(at.x + (fromLeft ? -0.3f : 0.3f) * faceSize.width, at.y + 0.5f * faceSize.height);
  TibosControler::puchPainEyesAnimation(leftEyelid, rightEyelid);
  // The counter only picks the mouth's clip; the side of the blow is chosen separately by
  // fromLeft.
  mouth->runAction(act::animate(TibosControler::getPuchPainMouthAnimation(counter)));
  TibosControler::puchPainFaceAnimation(face, leftEar, rightEar, at, touch, screenSize, faceSize, faceHome.y);
  TibosControler::puchPainLongDenAnimation(leftIris, rightIris, irisWidth, leftIrisHome, rightIrisHome);
  TibosControler::puchPainEffects(face, faceSize, fontScale);
  pointAt(touch);
}

void FaceDemo::showPunch0() { showPunch(0, true); }
void FaceDemo::showPunch1() { showPunch(1, false); }
void FaceDemo::showPunch2() { showPunch(2, true); }
void FaceDemo::showPunch3() { showPunch(3, false); }

void FaceDemo::showCaress() { TibosControler::tibosCaressing(face, leftEar, rightEar, mouth, faceSize, fontScale); }

// The item waits beside the open mouth, then goes in and the pet chews or sips.
void FaceDemo::showEating(bool isDrink, const char* item) {
  TibosControler::mouthOpenEating(mouth);
  prop = Sprite::create(item);
  Vec2 m = mouth->getPosition();
  // The prop is a child of the face, so it moves along with it. For a mouth 50 wide it waits 30 to
  // the right of the mouth's position.
  prop->setPosition(m.x + 0.6f * mouth->getContentSize().width, m.y);
  face->addChild(prop, 12);
  // Reads the prop member when it fires, 0.7 s into the act. Both eating acts last at least 3.5 s,
  // so restFace() has not cleared it by then.
  auto close = [this, isDrink] {
    TibosControler::mouthCloseEating(mouth, isDrink);
    // Food shrinks and fades within 0.2 s, so it is gone 0.9 s into the act. A drink stays at the
    // mouth until restFace() removes it.
    if (!isDrink) prop->runAction(act::together(act::fadeOut(0.2f), act::scaleTo(0.2f, 0)));
  };
  prop->runAction(act::seq(act::delay(0.6f), act::moveTo(0.1f, mouth->getPosition()), act::callFunc(close)));
}

void FaceDemo::showEatingFood() { showEating(false, "foods/apple.png"); }
void FaceDemo::showDrinking() { showEating(true, "drinking/milk.png"); }

void FaceDemo::showSpeaking(int n) {
  // Only the middle clip depends on n; opening and closing are the same for every length. The acts
  // allow 0.4 s more for each further word: 1.2, 1.6 and 2.0 s.
  mouth->runAction(act::seq(act::animate(TibosControler::getTibosMouthStartSpeaking()),
                            act::animate(TibosControler::getTibosMouthSpeaking(n)),
                            act::animate(TibosControler::getTibosMouthFinishSpeaking())));
}

void FaceDemo::showSpeaking1() { showSpeaking(1); }
void FaceDemo::showSpeaking2() { showSpeaking(2); }
void FaceDemo::showSpeaking3() { showSpeaking(3); }

// The finger visits the four corners around the face; the irises lean towards it.
void FaceDemo::showEyesFollowing() {
  const Vec2 spots[4] = {{0.1f * screenSize.width, 0.9f * screenSize.height},
                         {0.9f * screenSize.width, 0.9f * screenSize.height},
                         {0.9f * screenSize.width, 0.05f * screenSize.height},
                         {0.1f * screenSize.width, 0.05f * screenSize.height}};
  std::vector<eng::ActionPtr> steps;
  for (Vec2 p : spots) {
    // The spot is captured by value, since the loop variable is gone by the time the callback
    // runs.
    steps.push_back(act::callFunc([this, p] {
      pointAt(p);
      TibosControler::longDenMoving(face, leftIris, rightIris, p, leftIrisHome, rightIrisHome, irisWidth);
    }));
    // Four stops of 0.75 s fill exactly the 3 s that acts() gives this act.
    steps.push_back(act::delay(0.75f));
  }
  // Run on the marker, so that restFace() ends the tour together with the marker's other actions.
  marker->runAction(act::sequence(std::move(steps)));
}
