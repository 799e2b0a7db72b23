// Cards laid over a scene (the pause card, the key-help card) are drawn for a portrait screen;
// on a wide or a very small frame they are shrunk so that the whole card stays on screen.
#pragma once
#include "engine/geometry.h"

// The share of the frame's width and height a card may take at most.
inline constexpr float kCardRoom = 0.96f;

// The scale (at most 1) at which a card of `card` points, centred on `middle`, lies inside
// kCardRoom of `screen` on both axes.
float cardFit(eng::Size card, eng::Vec2 middle, eng::Size screen);
