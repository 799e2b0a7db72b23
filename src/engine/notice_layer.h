// Short messages above every scene: a rounded dark box with light text near the bottom edge,
// shown for a moment with a fade, one after the other. A text wraps inside the box and the box
// stands clear of the buttons under it. Notices never take touches and are not part of the
// game's own screen captures; each is announced to an observer when it appears.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace eng {

class Label;
class Renderer;
class Texture;

// How notices look and how long they stay. Sizes of 0 follow the frame.
struct NoticeStyle {
  std::string font;                   // a TrueType resource path; without one only the box shows
  float fontSize = 0;                 // design units; 0: a twentieth of the frame's shorter side
  Color4B text{255, 248, 232, 255};   // light, warm white
  Color4B box{34, 24, 19, 225};       // dark brown, nearly opaque
  Color4B border{255, 230, 180, 90};  // a faint light rim that shows the box on dark scenes
  float bottomMargin = 0.11f;         // from the frame's bottom edge to the box, in frame heights
  float widest = 0.9f;                // the widest box, in frame widths; longer texts wrap inside it
  double seconds = 2.0;               // on screen, fades included
  double lastingSeconds = 8.0;        // a lasting notice, counted from its first drawn frame
  double fadeIn = 0.15, fadeOut = 0.35;
};

class NoticeLayer {
 public:
  NoticeLayer();
  ~NoticeLayer();
  NoticeLayer(const NoticeLayer&) = delete;
  NoticeLayer& operator=(const NoticeLayer&) = delete;

  void setStyle(const NoticeStyle& style) { style_ = style; }
  const NoticeStyle& style() const { return style_; }
  // Queues a notice; it appears when those before it have gone. An empty text, or the text of
  // the notice queued last (or shown, with nothing waiting), is not queued again; at most
  // kMostWaiting wait.
  void show(const std::string& text);
  // Queues a notice of trouble that can lose the player's progress: it goes ahead of the
  // ordinary notices waiting and stays lastingSeconds, counted from when it is first drawn (a
  // window that is slow to show loses none of it).
  void showLasting(const std::string& text);
  static constexpr size_t kMostWaiting = 8;
  // Moves the notices on by dt seconds: the shown one fades and leaves, the next one appears.
  void update(double dt);
  // Draws the shown notice over a frame of `frame` design units.
  void draw(Renderer& renderer, Size frame);
  // The notice on screen now, or "" when none is.
  const std::string& showing() const { return current_; }
  size_t waiting() const { return queue_.size(); }
  // The shown notice's opacity now (0 to 1).
  float opacity() const;
  // Where the shown notice's box is drawn on a frame of `frame` (empty when none is shown).
  Rect boxOnFrame(Size frame);
  // Where the buttons of the scene under the notices are (frame boxes); a notice appearing is
  // raised clear of those it would cover.
  void setButtonsUnder(std::function<std::vector<Rect>()> fn) { buttonsUnder_ = std::move(fn); }
  // Sees each notice as it appears.
  void setObserver(std::function<void(const std::string&)> fn) { observer_ = std::move(fn); }
  // Drops every notice and what was made to draw them.
  void clear();

 private:
  struct Waiting {
    std::string text;
    bool lasting = false;
  };
  void queue(const std::string& text, bool lasting);
  void layOut(Size frame);  // the label and box for the shown text and this frame
  float fontSizeFor(Size frame) const;
  double shownSeconds() const { return lasting_ ? style_.lastingSeconds : style_.seconds; }
  NoticeStyle style_;
  std::deque<Waiting> queue_;
  std::string current_;
  bool lasting_ = false;  // the shown notice is a lasting one
  bool drawn_ = false;    // the shown notice has been drawn
  double age_ = 0;        // seconds the shown notice has been up
  std::function<void(const std::string&)> observer_;
  std::function<std::vector<Rect>()> buttonsUnder_;
  // What the shown notice is drawn with, made for one text and frame size.
  std::shared_ptr<Label> label_;
  std::unique_ptr<Texture> boxTexture_;
  Rect box_;  // where the box goes, in design units
  std::string laidOutText_;
  Size laidOutFrame_;
};

}  // namespace eng
