// The particle effects of the pet's face: tears from the lids, hearts when stroked, stars when
// punched. `s` is the screen width / 320.
#pragma once
#include <string>
#include <vector>

#include "engine/particles.h"

namespace faceeffects {

// A tear stream; the left eye's tears live 0.25 s, the right eye's 0.35 s.
eng::ParticleConfig tears(bool leftEye, float s);
// A short burst of hearts that removes itself when done.
eng::ParticleConfig hearts(float s);
// A burst of stars that removes itself when done.
eng::ParticleConfig stars(float s);
// The pictures of the three effects (decoded with the face's frames when a scene is built).
std::vector<std::string> effectPictures();

}  // namespace faceeffects
