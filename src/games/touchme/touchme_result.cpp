// The TouchMe result's own: how it counts a game and the pictures under its texts.
#include "games/touchme/touchme_result.h"

#include "engine/sprite.h"
#include "games/touchme/touchme_manager.h"

using eng::Sprite;

// The points go in as a float, together with this run's game counter, best and total, and the
// outcome of keepPointsGame is returned unchanged.
ResultOutcome TouchMeResult::keep(const ScoreBook& scores, const PlayedGame& played) {
  TouchMeManager::isFailedGame = false;
  return keepPointsGame(
      scores, float(played.points),
      {TouchMeManager::playingCounter, TouchMeManager::BestResult_GotPoint, TouchMeManager::totalGotPoint});
}

// These pictures take z-orders 0 to 2 and the labels of showResult 5 to 9, so the texts lie on
// top.
void TouchMeResult::showPictures() {
  const float W = screenSize.width, H = screenSize.height;
  auto* room = Sprite::create("bg/bg_home.jpg");
  room->setPosition(screenCenter);
  addChild(room, 0, 0);
  auto* shade = Sprite::create("bg/bg_black.png");
  shade->setPosition(screenCenter);
  addChild(shade, 1, 1);
  auto* ribbon = Sprite::create("games/touch_me/ranking_result.png");
  ribbon->setPosition(W / 2, 0.27f * H);
  addChild(ribbon, 2, 2);
  addTitle(3);
}
