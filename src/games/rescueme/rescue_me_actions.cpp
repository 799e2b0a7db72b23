/*
 * Builds the timed actions that RescueMe's nodes run for banners, breathing and vanishing.
 */
#include "games/rescueme/rescue_me_actions.h"

namespace act = eng::act;

eng::ActionPtr rescueBannerShow() {
  return act::seq(act::together(act::fadeIn(0.45f), act::scaleTo(0.45f, 1.0f)), act::delay(0.45f),
                  act::together(act::fadeOut(0.45f), act::scaleTo(0.45f, 0.85f)));
}

eng::ActionPtr rescueBreathing(float delay) {
  // The delay is inside the repeat, so it comes before every breath: 0.5 gives a 2.375 s cycle.
  return act::repeatForever(act::seq(act::delay(delay), act::scaleTo(0.75f, 0.96f, 1.04f),
                                     act::scaleTo(0.75f, 1.04f, 0.96f), act::scaleTo(0.375f, 1.0f)));
}

eng::ActionPtr rescueShrinkAway() { return act::together(act::fadeOut(0.25f), act::scaleTo(0.25f, 0.0f)); }
