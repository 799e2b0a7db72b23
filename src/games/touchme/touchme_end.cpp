// The end of a TouchMe game: everything stops, the failure sound, the room dims to black, and
// 1.75 s later the result scene takes over with a one-second fade.
#include "app/navigation.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "games/touchme/touchme.h"
#include "games/touchme/touchme_manager.h"

namespace act = eng::act;

namespace {
constexpr float kHandOverDelay = 1.75f;
}  // namespace

void TouchMe::gameOver() {
  if (isGameOver) return;
  gameFinish();
  playEffect("sounds/failure.mp3");
  dimLayer->setOpacity(0);
  dimLayer->setVisible(true);
  dimLayer->runAction(act::seq(act::delay(1.15f), act::fadeIn(0.5f)));
  schedule(&TouchMe::handOverToResult, kHandOverDelay);
}

void TouchMe::gameFinish() {
  isGameOver = true;
  unschedule(&TouchMe::scrollTimer);
  unscheduleUpdate();
  for (eng::Sprite* p : {scrollPanel1, scrollPanel2, scrollPanel3}) p->stopAllActions();
  touchEnabled = false;
  if (listener_) listener_->enabled = false;
  played = {rules.money};
  if (eng::audio().isBackgroundMusicPlaying()) eng::audio().stopBackgroundMusic();
}

void TouchMe::handOverToResult(float) {
  unschedule(&TouchMe::handOverToResult);
  goToScene("touchmeresult", kSceneFade, played);
}
