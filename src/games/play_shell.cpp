#include "games/play_shell.h"

#include "app/game_manager.h"
#include "app/host_bridge.h"
#include "app/navigation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/menu.h"

namespace {

constexpr const char* kClick = "sounds/touches/menu-selection-2.mp3";

}  // namespace

void PlayShell::setUp(eng::Node* game, PlayRules rules) {
  rules_ = std::move(rules);
  card_ = GamePause::addTo(game, rules_.playing, [this](bool tuneWasPlaying) { leaveForRoom(tuneWasPlaying); });
}

eng::MenuItemImage* PlayShell::makeHomeButton(GamePause::ButtonPictures pictures) {
  homeButton_ = eng::MenuItemImage::create(pictures.normal, pictures.tapped, [this](eng::Node*) { leaveForRoom(); });
  return homeButton_;
}

void PlayShell::backKey() {
  if (rules_.answersBack && rules_.answersBack()) return;
  if (!card_) return;
  const bool playing = !rules_.playing || rules_.playing();
  if (card_->isPaused() || playing || !homeButton_) card_->toggle();
  else leaveForRoom();
}

void PlayShell::key(const std::string& name) {
  if (card_ && card_->takesKey(name)) return;
  if (const auto m = moveOfKey(name)) move(*m);
}

bool PlayShell::playsWithKey(const std::string& name) const {
  // Unpaused, a key of one of the game's moves stays the game's even where the game takes no
  // moves (a swipe under way, SwipeMe's dialog, the end wait), as it always did: a quick second
  // press never lands on a button.
  const auto m = moveOfKey(name);
  if (!m || isPaused()) return false;
  for (const PlayRules::MoveAction& a : rules_.moves)
    if (a.move == *m && a.action) return true;
  return false;
}

std::vector<PlayRules::MoveAction> PlayRules::everyMoveTo(const std::function<void(PlayMove)>& action) {
  std::vector<MoveAction> moves;
  for (PlayMove m : {PlayMove::Left, PlayMove::Right, PlayMove::Up, PlayMove::Down, PlayMove::Press})
    moves.push_back({m, [action, m] { action(m); }});
  return moves;
}

void PlayShell::move(PlayMove move) {
  if (isPaused()) return;
  const bool takes = rules_.takesMoves ? rules_.takesMoves() : (!rules_.playing || rules_.playing());
  if (!takes) return;
  for (const PlayRules::MoveAction& m : rules_.moves)
    if (m.move == move && m.action) m.action();
}

void PlayShell::focusLost() {
  if (card_) card_->pause();
}

void PlayShell::leaveForRoom(bool stopTune) {
  if (rules_.mayLeave && !rules_.mayLeave()) return;
  if (GameManager::soundOn) eng::audio().playEffect(kClick);
  HostBridge::showAd();
  // The game's tune ends with the game; the room does not hear it come back. A game without
  // a tune leaves as its own home button leaves it.
  if (stopTune) eng::audio().stopBackgroundMusic();
  goToScene("home");
}
