// What the finger does in the room: the eyes follow it; the trays' items and the shower head are
// picked and dragged; over the pet it punches, tickles or caresses. One finger at a time.
#include "app/game_manager.h"
#include "engine/touch.h"
#include "face/tibos_controler.h"
#include "home/home.h"

bool Home::reactionRuns() const { return reactions.running() || trays.settling(); }

bool Home::onTouchBegan(eng::Touch* touch) {
  if (touchInProgress) return false;  // a second finger is ignored
  touchInProgress = true;
  timers.stopWinking();
  reactions.fingerDown();
  if (chooser.isOpen() || trays.settling()) return true;

  reactions.fingerAt(touch->getLocation());
  TibosControler::longDenMoving(face, leftIris, rightIris, touch->getLocation(), leftIrisHome, rightIrisHome,
                                irisWidth);
  if (!trays.pick(touch)) bath.grabShower(touch);
  return true;
}

void Home::onTouchMoved(eng::Touch* touch) {
  if (chooser.isOpen() || reactionRuns()) return;
  TibosControler::longDenMoving(face, leftIris, rightIris, touch->getLocation(), leftIrisHome, rightIrisHome,
                                irisWidth);
  if (trays.drag(touch)) return;
  if (bath.isShowering) {
    bath.wash(touch);
    return;
  }
  if (trays.picked() || GameManager::isEatingOrDrinking) return;
  reactions.fingerMoved(touch);
}

void Home::onTouchEnded(eng::Touch* touch) {
  touchInProgress = false;
  if (chooser.isOpen()) return;
  if (!reactionRuns()) {
    reactions.fingerUp(touch, !trays.picked() && !GameManager::isEatingOrDrinking);
    if (!reactions.punchedThisTouch) longDenReturnInitPos();
  }
  trays.letGo();
  if (bath.isShowering) bath.letGo();
}
