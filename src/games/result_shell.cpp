/*
 * Runs the end of a mini-game from the row it is given: the play is counted first, then pictures,
 * menu and texts are laid out from that outcome. The derived result supplies the counting, the
 * pictures and the texts, while the buttons' places, sounds and adverts come from the row's
 * resultMenu. Home and replay share the leaving flag, so whichever is tapped first wins and later
 * taps are ignored. The count kept at the start also decides whether replay shows an advert.
 */
#include "games/result_shell.h"

#include "app/game_manager.h"
#include "app/host_bridge.h"
#include "app/navigation.h"
#include "app/room_opening.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/menu.h"
#include "engine/settings.h"
#include "engine/sprite.h"

namespace act = eng::act;

namespace {

eng::ActionPtr breathing() {
  // Width and height swing against each other between 0.96 and 1.04, in a round of 2 seconds that
  // never ends.
  return act::repeatForever(act::seq(act::scaleTo(1.0f, 0.96f, 1.04f), act::scaleTo(1.0f, 1.04f, 0.96f)));
}

template <typename Points>
ResultOutcome keepPoints(const ScoreBook& scores, Points points, PointsTally<Points> tally) {
  // This call must come first: it brings the tally up to date, and the best and the play count are
  // read from the tally afterwards.
  const PointsOutcome kept = keepPointsResult<Points>(eng::settings(), scores, points, tally);
  return {double(points), 1, double(tally.best), 1, kept.isNewBest, kept.showsBest, tally.playingCounter};
}

}  // namespace

ResultOutcome keepPointsGame(const ScoreBook& scores, float points, PointsTally<float> tally) {
  return keepPoints(scores, points, tally);
}

ResultOutcome keepPointsGame(const ScoreBook& scores, int points, PointsTally<int> tally) {
  return keepPoints(scores, points, tally);
}

bool ResultShell::init() {
  // The row must be set before init, as everything below reads it. On false, create gives null and
  // the scene stays empty.
  if (!SceneLayerBase::init() || !game) return false;
  scaleFactor = screenSize.width / 320;
  // Counted before anything is drawn, because showResult and the replay advert rely on the
  // outcome.
  outcome = keep(game->scores, played);
  showPictures();
  addMenu();
  showResult();
  return true;
}

void ResultShell::addTitle(int z) {
  auto* title = eng::Sprite::create(game->rulesCard.titlePicture);
  title->setPosition(screenSize.width / 2, screenSize.height - 0.7f * title->getContentSize().height);
  addChild(title, z, z);
}

void ResultShell::addFadedPicture(const std::string& picture) {
  auto* background = eng::Sprite::create(picture);
  background->setPosition(screenCenter);
  background->setOpacity(110);
  addChild(background, 0, 0);
}

void ResultShell::addMenu() {
  const ResultMenu& m = game->resultMenu;
  const float W = screenSize.width;
  menu = eng::Menu::create();
  menu->setPosition(0, 0);
  auto add = [&](const ResultButton& b, void (ResultShell::*tap)()) -> eng::MenuItemImage* {
    // A row without a picture for a button has no such button, and its pointer stays null.
    if (!b.picture) return nullptr;
    auto* button = eng::MenuItemImage::create(b.picture, b.tapped, [this, tap](eng::Node*) { (this->*tap)(); });
    const eng::Size own = button->getContentSize();
    // The place mixes the screen's width with the button's own size: ofWidth 0.5 and ofOwnWidth -1
    // on a screen 320 wide put a button 60 wide at 160 - 60 = 100.
    button->setPosition(b.ofWidth * W + b.ofOwnWidth * own.width, b.ofOwnHeight * own.height);
    menu->addItem(button);
    if (m.breathing) button->runAction(breathing());
    return button;
  };
  homeButton = add(m.home, &ResultShell::onHome);
  shareButton = add(m.share, &ResultShell::onShare);
  replayButton = add(m.replay, &ResultShell::onReplay);
  addChild(menu, m.z, m.z);
}

void ResultShell::onHome() {
  if (leaving) return;
  leaving = true;
  playEffect(game->resultMenu.homeSound);
  HostBridge::showAd();
  goToTheRoom(RoomOpening::backFromAGame(), kSceneFade);
}

void ResultShell::onReplay() {
  if (leaving) return;
  leaving = true;
  const ResultMenu& m = game->resultMenu;
  // The row chooses whether the advert is asked for before or after the sound; exactly one of the
  // two calls runs.
  if (m.adBeforeReplaySound) askForReplayAd();
  playEffect(m.replaySound);
  if (!m.adBeforeReplaySound) askForReplayAd();
  if (m.replayStopsMusic && GameManager::backgroundMusicOn && eng::audio().isBackgroundMusicPlaying())
    eng::audio().stopBackgroundMusic();
  goToScene(game->name, kSceneFade);
}

void ResultShell::onShare() {
  // Sharing leaves the flag alone, so the player stays here and can share again.
  if (!leaving) share();
}

void ResultShell::askForReplayAd() const {
  const int counted = outcome.playingCounter;
  switch (game->resultMenu.replayAd) {
    case ReplayAd::Always: HostBridge::showAd(); break;
    case ReplayAd::SecondAndEverySixthGame:
      // True for the 2nd, 6th, 12th and 18th game counted, and so on.
      if (counted == 2 || counted % 6 == 0) HostBridge::showAd();
      break;
    case ReplayAd::WhenOnline:
      if (HostBridge::isNetworkAvailable()) HostBridge::showAd();
      break;
  }
}
