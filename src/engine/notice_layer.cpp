/*
 * Shows text notices one at a time in a rounded box that fades in and out over the frame. show and
 * showLasting queue texts; update ages the current one, drops it when its time is up and brings on
 * the next; draw lays it out and paints it. The layout is kept until the text or frame size
 * changes or clear drops it. update and draw share drawn_: a lasting notice does not age until
 * draw has been called for it.
 */
#include "engine/notice_layer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/font_cache.h"
#include "engine/label.h"
#include "engine/notice_layout.h"
#include "engine/renderer.h"
#include "engine/rounded_box.h"
#include "engine/texture.h"
#include "engine/time_slack.h"

namespace eng {

namespace {

// `text` broken into lines of at most `widest` pixels in the notices' font.
std::string wrappedText(const std::string& text, const std::string& font, float size, float widest) {
  // The size is rounded to whole points, at least 1. With no font, or when measuring fails, a line
  // counts as 0 wide.
  TTF_Font* ttf = font.empty() ? nullptr : FontCache::shared().get(font, std::max(1, int(std::lround(size))));
  auto width = [ttf](const std::string& line) {
    int w = 0, h = 0;
    return ttf && !line.empty() && TTF_SizeUTF8(ttf, line.c_str(), &w, &h) == 0 ? float(w) : 0.0f;
  };
  std::string joined;
  for (const std::string& line : wrapToWidth(text, widest, width)) joined += (joined.empty() ? "" : "\n") + line;
  return joined;
}

}  // namespace

NoticeLayer::NoticeLayer() = default;
NoticeLayer::~NoticeLayer() = default;

void NoticeLayer::show(const std::string& text) { queue(text, false); }

void NoticeLayer::showLasting(const std::string& text) { queue(text, true); }

void NoticeLayer::queue(const std::string& text, bool lasting) {
  if (text.empty() || queue_.size() >= kMostWaiting) return;
  // Only a repeat of the last in line is dropped, or of the notice showing when none waits; A, B,
  // A all stay.
  const std::string& last = queue_.empty() ? current_ : queue_.back().text;
  if (text == last) return;
  auto at = queue_.end();
  // A lasting notice goes behind the lasting ones already waiting but ahead of the rest: L1, s1,
  // s2 plus L2 becomes L1, L2, s1, s2. The notice on show is not interrupted.
  if (lasting) at = std::find_if(queue_.begin(), queue_.end(), [](const Waiting& w) { return !w.lasting; });
  queue_.insert(at, {text, lasting});
}

void NoticeLayer::update(double dt) {
  if (!current_.empty()) {
    if (drawn_ || !lasting_) age_ += dt;
    // The slack lets a sum of frame times that falls a hair short through rounding still count as
    // complete.
    if (age_ + kTimeSlack >= shownSeconds()) current_.clear();
  }
  // Tested afresh rather than as an else, so the next notice starts in the same update that ended
  // the last.
  if (current_.empty() && !queue_.empty()) {
    current_ = queue_.front().text;
    lasting_ = queue_.front().lasting;
    queue_.pop_front();
    age_ = 0;
    drawn_ = false;
    // Called last, when the state already describes the new notice.
    if (observer_) observer_(current_);
  }
}

float NoticeLayer::opacity() const {
  if (current_.empty()) return 0;
  // The lower of two ramps wins. With 0.2 s in, 0.5 s out and 3 s shown, age 0.1 gives 0.5 and so
  // does age 2.75. A fade of zero length counts as 1, which avoids dividing by zero.
  const double in = style_.fadeIn > 0 ? age_ / style_.fadeIn : 1;
  const double out = style_.fadeOut > 0 ? (shownSeconds() - age_) / style_.fadeOut : 1;
  return float(std::clamp(std::min(in, out), 0.0, 1.0));
}

float NoticeLayer::fontSizeFor(Size frame) const {
  // Without a set size, a 1280 by 720 frame gives 36, and a 100 by 100 one is raised from 5 to 8.
  return style_.fontSize > 0 ? style_.fontSize : std::max(8.0f, std::min(frame.width, frame.height) / 20);
}

void NoticeLayer::layOut(Size frame) {
  if (current_ == laidOutText_ && frame == laidOutFrame_ && label_) return;
  laidOutText_ = current_;
  laidOutFrame_ = frame;
  const float size = fontSizeFor(frame);
  const float padX = std::round(0.8f * size), padY = std::round(0.45f * size);
  // The padding comes out of the allowed width, so that the box and not just its text keeps to it:
  // size 36 pads 29 a side, so 0.8 of a 1280 frame leaves 966 for text.
  const float widest = std::floor(style_.widest * frame.width) - 2 * padX;
  // No parent adopts this label, so sharing its ownership here is what keeps it past the release
  // pool's next drain.
  label_ = std::static_pointer_cast<Label>(Label::createWithTTF(wrappedText(current_, style_.font, size, widest),
                                                                style_.font, size, {}, TextHAlign::Center,
                                                                TextVAlign::Center)
                                               ->shared_from_this());
  label_->setTextColor(style_.text);
  const Size text = label_->getContentSize();
  // Rounded up, so the int casts for the picture below lose nothing.
  const float w = std::ceil(text.width + 2 * padX), h = std::ceil(text.height + 2 * padY);
  const float bottom = std::round(style_.bottomMargin * frame.height);
  const std::vector<Rect> buttons = buttonsUnder_ ? buttonsUnder_() : std::vector<Rect>{};
  box_ = Rect(std::round((frame.width - w) / 2), clearBottom(frame, {w, h}, bottom, std::round(0.3f * size), buttons),
              w, h);
  // Half the height is the most a corner can round. At size 36 the radius is at most 25.2 and the
  // rim 3.
  const float radius = std::min(h / 2, 0.7f * size), rim = std::max(1.0f, std::round(size / 14));
  boxTexture_ = roundedBoxPicture(int(w), int(h), radius, rim, style_.box, style_.border);
  // Whole pixels, so the letters stay crisp.
  label_->setAnchorPoint({0, 0});
  label_->setPosition(std::round(box_.minX() + (w - text.width) / 2), std::round(box_.minY() + (h - text.height) / 2));
}

// Lays out on demand, so it can be asked before the first draw, and does not mark the notice as
// drawn.
Rect NoticeLayer::boxOnFrame(Size frame) {
  if (current_.empty()) return {};
  layOut(frame);
  return box_;
}

void NoticeLayer::draw(Renderer& renderer, Size frame) {
  // Must come before the early return: at age 0 a fade-in makes the opacity 0, and a lasting
  // notice not marked here would never start to age.
  if (!current_.empty()) drawn_ = true;
  const float shown = opacity();
  if (shown <= 0) return;
  layOut(frame);
  const uint8_t alpha = uint8_t(std::lround(shown * 255));
  if (boxTexture_)
    renderer.drawTexture(boxTexture_.get(), Affine{1, 0, 0, 1, box_.minX(), box_.minY()}, box_.size,
                         {255, 255, 255, alpha}, BlendMode::Normal);
  label_->setOpacity(alpha);
  // The label is in no scene, so it is visited by hand, with its position already in frame
  // coordinates.
  label_->visit(renderer, Affine{}, 255);
}

// age_ and drawn_ may stay as they are, since update resets both when it brings on the next
// notice.
void NoticeLayer::clear() {
  queue_.clear();
  current_.clear();
  label_.reset();
  boxTexture_.reset();
  laidOutText_.clear();
}

}  // namespace eng
