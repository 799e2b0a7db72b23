// Pictures for the runtime demo, drawn by code: the demo needs none of the game's art.
#pragma once
#include <string>

namespace demo {

// Makes sure the demo's pictures exist in the data folder (drawn once per content scale) and
// that the runtime finds them under "demo/...". Returns false when they cannot be written.
bool prepareDemoArt();

// Names of the pictures prepareDemoArt makes.
inline const char* kBall = "demo/ball.png";
inline const char* kSquare = "demo/square.png";
inline const char* kStar = "demo/star.png";
inline const char* kSpark = "demo/spark.png";
inline const char* kRing = "demo/ring.png";
inline const char* kButtonBlue = "demo/button_blue.png";
inline const char* kButtonBlueOn = "demo/button_blue_on.png";
inline const char* kButtonGreen = "demo/button_green.png";
inline const char* kButtonGreenOn = "demo/button_green_on.png";
constexpr int kFaceFrames = 4;  // demo/face_0.png (eyes open) .. demo/face_3.png (shut)
std::string faceFrame(int i);

}  // namespace demo
