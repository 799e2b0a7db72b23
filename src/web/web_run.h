// The game's frame loop handed to the browser: each animation frame runs the fixed 1/60 s steps
// real time calls for (drawing the last), with the mouse and touch as the finger and the keys as
// on the desktop; or, with a replay, the script's steps as fast as the page allows, shots and
// trace written as in a headless run, then the page is told the run's status.
#pragma once
#include <memory>

namespace eng {
class Engine;
class Application;
}  // namespace eng

namespace desktop {
struct Options;
}

namespace web {

// Takes over the launched engine and its application and hands the loop to the browser; returns
// at once (the page goes on calling the loop).
void runInBrowser(std::unique_ptr<eng::Engine> engine, std::unique_ptr<eng::Application> app,
                  const desktop::Options& options);

}  // namespace web
