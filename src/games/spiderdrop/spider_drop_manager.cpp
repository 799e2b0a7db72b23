// SpiderDrop's shared statics, its random draws and the points bands.
#include <cstdlib>

#include "games/spiderdrop/spider_drop_manager.h"

float SpiderDropManager::BestResult_GotPoint = 0;
float SpiderDropManager::totalGotPoint = 0;
int SpiderDropManager::playingCounter = 0;

int SpiderDropManager::randomPick(int cases) { return pickOf(lrand48(), cases); }

// The remainder takes the sign of the draw; lrand48 gives none below 0. `cases` must not be 0.
int SpiderDropManager::pickOf(long draw, int cases) { return int(draw % cases); }

int SpiderDropManager::pointsForDistance(float distance, float hitDistance, float faceWidth) {
  // The hit is tested first, so it wins over any band. With a hit distance of 60 and a face 100
  // wide, 60 gives -100, 125 gives 50 and 126 gives 25.
  if (distance <= hitDistance) return -100;
  if (distance <= 1.25f * faceWidth) return kClosePassPoints;
  if (distance <= 2.0f * faceWidth) return 25;
  if (distance <= 2.75f * faceWidth) return 15;
  return 10;
}
