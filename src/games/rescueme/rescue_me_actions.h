// RescueMe's recurring movements, built once here so every bubble and banner moves alike.
#pragma once
#include "engine/action.h"

// Fade in while growing to full size, hold 0.45 s, fade out while shrinking to 0.85 (banners).
eng::ActionPtr rescueBannerShow();
// A bubble's breathing for ever: after `delay` s squeeze, stretch and settle (1.875 s a cycle).
eng::ActionPtr rescueBreathing(float delay);
// Fading out while shrinking to nothing in 0.25 s (a bubble that breaks or bursts).
eng::ActionPtr rescueShrinkAway();
