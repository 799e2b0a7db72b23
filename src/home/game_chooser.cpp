// The game chooser: its tiles in the games list's order, the rules badges and cards, the close
// button and the settings row, and leaving for a game.
#include "home/game_chooser.h"

#include "app/host_bridge.h"
#include "app/navigation.h"
#include "engine/action.h"
#include "engine/menu.h"
#include "engine/node.h"
#include "games/game_table.h"
#include "games/how_to_play.h"
#include "home/menu_decoration.h"
#include "home/rules_card.h"

namespace act = eng::act;
using eng::MenuItemImage;

namespace {
constexpr float kLeaveFade = 1.0f;  // seconds of the fade through black when leaving the room
constexpr int kRulesCardZ = 120;    // above the chooser and the callout
// The badge's middle on its tile, in the tile's width and height from its lower left corner:
// on the corner of the tile's rounded face.
constexpr float kBadgeX = 0.88f, kBadgeY = 0.9f;
}  // namespace

// Call this before any other method, since show, hide and isOpen use gameMenu without a null
// check. The rulesBadges and gameIcons lists are only appended to here, so it is meant to run once
// per chooser.
void GameChooser::build(const RoomStage& stage) {
  layer_ = stage.layer;
  const float W = stage.screenSize.width, H = stage.screenSize.height, cx = stage.screenCenter.x;
  gameMenu = eng::Menu::create();
  gameMenu->setPosition(0, 0);
  layer_->addChild(gameMenu, 18, 18);

  auto* dimmer = menuDecoration("bg/bg_black_85.png");
  dimmer->setPosition(stage.screenCenter);
  gameMenu->addItem(dimmer);
  auto* title = menuDecoration("msg/games.png");
  title->setPosition(cx, H - 0.9f * title->getContentSize().height);
  gameMenu->addItem(title);

  closeButton = MenuItemImage::create("buttons/btn_close.png", "buttons/btn_close_tapped.png",
                                      [this](eng::Node*) { hide(); });
  const eng::Size closeSize = closeButton->getContentSize();
  closeButton->setPosition(W - 0.65f * closeSize.width, 0.65f * closeSize.height);
  gameMenu->addItem(closeButton);
  settingsRow.build(gameMenu, closeButton);

  eng::Size iconSize;  // every icon is placed by the first one's size
  for (const MiniGame& game : miniGames()) {
    const std::string icon = std::string("games/") + game.icon;
    // A string copy, so that the tile's callback owns its name after the loop has moved on.
    const std::string scene = game.name;
    auto* item = MenuItemImage::create(icon + "_icon.png", icon + "_icon_tapped.png",
                                       [this, scene](eng::Node*) { onGameTile(scene); });
    // The list is empty only on the first pass, which fixes the grid's unit. With a first icon 200
    // wide and cx at 512, column -1 lands at x = 312; rows count down from the top edge in icon
    // heights.
    if (gameIcons.empty()) iconSize = item->getContentSize();
    item->setPosition(cx + game.column * iconSize.width, H - game.row * iconSize.height);
    gameMenu->addItem(item);
    gameIcons.push_back(item);
  }
  // The badges are placed from the tiles' bounding boxes, so the tiles must already be in
  // gameIcons and positioned.
  addRulesBadges();

  gameMenu->setOpacity(0);
  // The enabled flag doubles as the open state that isOpen and answerBackKey read, so transparency
  // alone would not count as closed.
  gameMenu->setEnabled(false);
}

// Matches by position: gameIcons[i] belongs to miniGames()[i]. An unknown name, or a call before
// build, gives null.
eng::MenuItemImage* GameChooser::gameIcon(const std::string& scene) const {
  const auto& games = miniGames();
  for (size_t i = 0; i < games.size() && i < gameIcons.size(); ++i)
    if (scene == games[i].name) return gameIcons[i];
  return nullptr;
}

void GameChooser::show() {
  room_.closeOthersFor(RoomPanel::GameChooser);
  gameMenu->setEnabled(true);
  gameMenu->runAction(act::fadeIn(0.35f));
}

// The chooser counts as closed at once, while its picture still takes 0.35 s to fade.
void GameChooser::hide() {
  roomSound::effect("sounds/touches/menu-selection-2.mp3");
  HostBridge::showAd();
  gameMenu->setEnabled(false);
  gameMenu->runAction(act::fadeOut(0.35f));
}

void GameChooser::onGameIcon(const std::string& scene) {
  roomSound::effect("sounds/touches/fairy-sparkle-menu-select.mp3");
  goToScene(scene, kLeaveFade);
}

// A tile 100 wide and 120 high with its lower left corner at (300, 400) gets its badge at (388,
// 508).
void GameChooser::addRulesBadges() {
  const auto& games = miniGames();
  for (size_t i = 0; i < games.size() && i < gameIcons.size(); ++i) {
    const std::string scene = games[i].name;
    auto* badge = eng::MenuItemImage::create("games/rules/badge.png", "games/rules/badge_tapped.png",
                                             [this, scene](eng::Node*) { showRulesCard(scene); });
    const eng::Rect tile = gameIcons[i]->getBoundingBox();
    badge->setPosition(tile.minX() + kBadgeX * tile.size.width, tile.minY() + kBadgeY * tile.size.height);
    gameMenu->addItem(badge);
    rulesBadges.push_back(badge);
  }
}

// A game without a card opens directly. Showing the card does not mark it seen, so closing it
// unplayed brings it up again on the next tap.
void GameChooser::onGameTile(const std::string& scene) {
  const HowToPlay* card = howToPlay(scene);
  if (card && !howToPlaySeen(*card)) showRulesCard(scene);
  else onGameIcon(scene);
}

// Ignores whether the card was seen, so a badge can reopen it at will. While one card is up,
// further requests do nothing, which keeps rulesCard the single card on the layer.
void GameChooser::showRulesCard(const std::string& scene) {
  const HowToPlay* card = howToPlay(scene);
  if (!card || rulesCard) return;
  roomSound::effect("sounds/touches/menu-selection-1.mp3");
  rulesCard = RulesCard::create(
      *card, [this, scene] { playFromRulesCard(scene); }, [this] { closeRulesCard(); });
  if (rulesCard) layer_->addChild(rulesCard, kRulesCardZ);
}

void GameChooser::closeRulesCard() {
  if (!rulesCard) return;
  roomSound::effect("sounds/touches/menu-selection-2.mp3");
  rulesCard->removeFromParent();
  // Must be cleared, or showRulesCard would refuse every later card and Esc would keep choosing
  // this one.
  rulesCard = nullptr;
}

void GameChooser::playFromRulesCard(const std::string& scene) {
  if (const HowToPlay* card = howToPlay(scene)) markHowToPlaySeen(*card);
  onGameIcon(scene);
}

bool GameChooser::isOpen() const { return gameMenu->isEnabled(); }

// The chooser stays enabled beneath a card, so the card is tested first: one press closes the
// card, the next the chooser.
bool GameChooser::answerBackKey() {
  if (rulesCard) closeRulesCard();
  else if (gameMenu->isEnabled()) hide();
  else return false;
  return true;
}
