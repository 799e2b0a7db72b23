// Tibos coming back to rest after a reaction: the face's parts go home, and the winks and
// smiles start again.
#include "app/random_unit.h"
#include "engine/action.h"
#include "engine/sprite.h"
#include "home/home.h"

namespace act = eng::act;

// The reactions are calmed and running actions stopped before the parts are sent home, so no older
// movement works against the return. The eyelids are only stopped; they get no new movement here.
void Home::restoreNormalStatus() {
  reactions.calm();
  for (eng::Node* part : {(eng::Node*)face, (eng::Node*)leftEyelid, (eng::Node*)rightEyelid, (eng::Node*)leftIris,
                          (eng::Node*)rightIris, (eng::Node*)leftEar, (eng::Node*)rightEar})
    part->stopAllActions();
  leftIris->runAction(act::moveTo(0.05f, leftIrisHome));
  rightIris->runAction(act::moveTo(0.05f, rightIrisHome));
  for (eng::Node* part : {(eng::Node*)face, (eng::Node*)leftEar, (eng::Node*)rightEar})
    part->runAction(act::together(act::scaleTo(0.05f, 1), act::rotateTo(0.05f, 0)));
}

void Home::returnNormalEmotion() {
  restoreNormalStatus();
  timers.winkIn(0.5f);
  // Smiles wait at least 3 s: a draw of 0.5 gives 4.5 s.
  timers.smileIn(3 + 3 * randomUnit());
}

// A gentler return for the irises alone, 0.25 s instead of 0.05 s, leaving the face and ears as
// they are. A draw of 0.5 puts the next wink 3.75 s away.
void Home::longDenReturnInitPos() {
  leftIris->stopAllActions();
  rightIris->stopAllActions();
  leftIris->runAction(act::moveTo(0.25f, leftIrisHome));
  rightIris->runAction(act::moveTo(0.25f, rightIrisHome));
  timers.winkIn(3 + 1.5f * randomUnit());
}
