/*
 * Stores the hit mark in the sign of the spider's tag, so the column number survives: 13 becomes
 * -13 and back.
 */
#include "games/spiderdrop/spider_drop_marks.h"

#include "engine/node.h"
#include "games/spiderdrop/spider_drop_manager.h"

namespace spiderdrop {

bool canHit(const eng::Node* spider) { return spider->getTag() >= SpiderDropManager::kFirstSpider_Tag; }

void markHit(eng::Node* spider) {
  // The check makes a repeated call harmless; negating twice would remove the mark.
  if (canHit(spider)) spider->setTag(-spider->getTag());
}

void clearHitMark(eng::Node* spider) {
  if (!canHit(spider)) spider->setTag(-spider->getTag());
}

bool isIdle(const eng::Node* spider) { return spider->getNumberOfRunningActions() == 0; }

}  // namespace spiderdrop
