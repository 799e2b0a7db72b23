#include "desktop/replay_player.h"

#include "engine/control_device.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/time_slack.h"
#include "engine/touch.h"

namespace desktop {

namespace {

// What the player does with the keyboard, the mouse or a finger (not the window's comings and
// goings): it puts the keys back in use after a pad.
bool byKeysOrPointer(eng::ReplayEvent::Kind kind) {
  using K = eng::ReplayEvent;
  switch (kind) {
    case K::Down:
    case K::Move:
    case K::Up:
    case K::Hover:
    case K::Key:
    case K::Back:
    case K::Mute:
    case K::Unmute: return true;
    default: return false;
  }
}

}  // namespace

void deliverInput(eng::Engine& engine, const eng::ReplayEvent& e) {
  using K = eng::ReplayEvent;
  if (byKeysOrPointer(e.kind)) eng::useControlDevice(eng::ControlDevice::Keys);
  switch (e.kind) {
    case K::Down: engine.touchDown(e.point); break;
    case K::Move: engine.touchMove(e.point); break;
    case K::Up: engine.touchUp(e.point); break;
    case K::Background:
      // The player went away first: a game that plays comes back under its pause card.
      engine.focusLost();
      engine.enterBackground();
      break;
    case K::Foreground: engine.enterForeground(); break;
    case K::Back: engine.backKey(); break;
    case K::Mute: engine.setMuted(true); break;
    case K::Unmute: engine.setMuted(false); break;
    case K::Key: engine.keyPressed(e.key); break;
    case K::Unfocus: engine.focusLost(); break;
    case K::Hover: {
      eng::Director& d = engine.director();
      d.getTouchDispatcher().hover(d.getRunningScene(), e.point);
      break;
    }
    case K::Pad:
    case K::Shot:
    case K::Quit: break;
  }
}

ReplayPlayer::ReplayPlayer(eng::Engine& engine, std::vector<eng::ReplayEvent> events)
    : engine_(engine), pad_(engine), events_(std::move(events)) {}

// The next run in this process starts with the keys, as a game that starts does.
ReplayPlayer::~ReplayPlayer() { eng::useControlDevice(eng::ControlDevice::Keys); }

void ReplayPlayer::feedDue(double now) {
  while (!quit_ && next_ < events_.size() && events_[next_].time <= now + eng::kTimeSlack) {
    deliver(events_[next_++]);
  }
  if (!quit_) pad_.repeatHeld();
}

void ReplayPlayer::deliverNow(const eng::ReplayEvent& e) {
  using K = eng::ReplayEvent;
  if (e.kind == K::Pad) return pad_.hand(e);
  if (e.kind == K::Unfocus || e.kind == K::Background) pad_.letGo();
  deliverInput(engine_, e);
}

double ReplayPlayer::endTime() const {
  for (const eng::ReplayEvent& e : events_) {
    if (e.kind == eng::ReplayEvent::Quit) return e.time;
  }
  // A last event at 2.5 gives 3.5; an empty script gives 1.
  return events_.empty() ? 1.0 : events_.back().time + 1.0;
}

void ReplayPlayer::deliver(const eng::ReplayEvent& e) {
  using K = eng::ReplayEvent;
  if (e.kind == K::Shot) shoot(e.file);
  else if (e.kind == K::Quit) quit_ = true;
  else deliverNow(e);
}

void ReplayPlayer::shoot(const std::string& file) {
  // Counted before the request, so a call-back that ran at once would still balance.
  ++shots_->pending;
  engine_.director().captureSeenScreen(file, [shots = shots_, file](bool ok, const std::string& path) {
    --shots->pending;
    if (ok) {
      eng::logLine(eng::LogLevel::Info, "shot written to %s", path.c_str());
    } else {
      ++shots->failed;
      eng::logLine(eng::LogLevel::Error, "shot \"%s\" could not be written", file.c_str());
    }
  });
}

}  // namespace desktop
