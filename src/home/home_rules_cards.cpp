// The rules cards in the room's game chooser: the first time a player picks a game its card
// opens instead (what to do, what ends it, how points come, its keys); Play there opens the game
// as its tile would and keeps the card as seen; the "?" on a tile shows the card again. Esc
// closes the card, and the chooser when no card is up.
#include "engine/menu.h"
#include "games/game_table.h"
#include "games/how_to_play.h"
#include "home/home.h"
#include "home/rules_card.h"

namespace {
constexpr int kRulesCardZ = 120;  // above the chooser and the callout
// The badge's middle on its tile, in the tile's width and height from its lower left corner:
// on the corner of the tile's rounded face.
constexpr float kBadgeX = 0.88f, kBadgeY = 0.9f;
}  // namespace

void Home::addRulesBadges() {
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

void Home::onGameTile(const std::string& scene) {
  const HowToPlay* card = howToPlay(scene);
  if (card && !howToPlaySeen(*card)) showRulesCard(scene);
  else onGameIcon(scene);
}

void Home::showRulesCard(const std::string& scene) {
  const HowToPlay* card = howToPlay(scene);
  if (!card || rulesCard) return;
  playEffect("sounds/touches/menu-selection-1.mp3");
  rulesCard = RulesCard::create(
      *card, [this, scene] { playFromRulesCard(scene); }, [this] { closeRulesCard(); });
  if (rulesCard) addChild(rulesCard, kRulesCardZ);
}

void Home::closeRulesCard() {
  if (!rulesCard) return;
  playEffect("sounds/touches/menu-selection-2.mp3");
  rulesCard->removeFromParent();
  rulesCard = nullptr;
}

void Home::playFromRulesCard(const std::string& scene) {
  if (const HowToPlay* card = howToPlay(scene)) markHowToPlaySeen(*card);
  onGameIcon(scene);
}

void Home::onBackKey() {
  if (rulesCard) closeRulesCard();
  else if (gameMenu->isEnabled()) hideGameMenu();
}
