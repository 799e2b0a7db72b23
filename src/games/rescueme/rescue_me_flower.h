// What RescueMe makes of the runtime's flower preset (its one emitter look): the star sparkle of
// the angels on the board and in the result; and the freed angel's flaps.
#pragma once
#include "engine/action.h"
#include "engine/particles.h"

// The flower with `count` particles of "stars.png", sized and sped by `k`, from one point.
eng::ParticleConfig rescueStarSparkle(float k, unsigned count);
// The freed angel's wing beat: tibos1, 2, 3, 2 at 0.075 s a frame.
eng::AnimationPtr rescueFlyingAngelFlaps();
