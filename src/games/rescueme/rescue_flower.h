// The one emitter look of RescueMe's effects (the flower preset) and what is made of it: the
// star sparkle of the angels on the board and in the result, and the freed angel's flaps.
#pragma once
#include "engine/action.h"
#include "engine/particles.h"

// 250 particles, endless, additive, start size 30 +- 10 kept to the end, and so on.
eng::ParticleConfig rescueFlower();
// The flower with `count` particles of "stars.png", sized and sped by `k`, from one point.
eng::ParticleConfig rescueStarSparkle(float k, unsigned count);
// The freed angel's wing beat: tibos1, 2, 3, 2 at 0.075 s a frame.
eng::AnimationPtr rescueFlyingAngelFlaps();
