// Frame animations: an image list played on a sprite by swapping its texture. The textures are
// resolved when the frames are added, so playing touches no file.
#include <algorithm>
#include <cmath>

#include "engine/action.h"
#include "engine/engine.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "engine/time_slack.h"

namespace eng {

void Animation::addSpriteFrameWithFile(const std::string& file) {
  files_.push_back(file);
  textures_.push_back(eng::textures().get(file));
}

namespace {

// Shows frame floor(time / delay) of frames x loops, the first at the start and the last at the end.
class Animate : public FiniteTimeAction {
 public:
  explicit Animate(AnimationPtr a) : FiniteTimeAction(a ? a->getDuration() : 0), animation_(std::move(a)) {}

  void startWithTarget(Node* target) override {
    FiniteTimeAction::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    shown_ = -1;
    showAt(0);
  }

  double advance(double dt) override {
    if (done_) return dt;
    elapsed_ += dt;
    if (elapsed_ + kTimeSlack < duration_) {  // see time_slack.h
      showAt(elapsed_);
      return 0;
    }
    showAt(duration_);
    done_ = true;
    return std::max(0.0, elapsed_ - duration_);
  }

  void update(float t) override { showAt(double(t) * duration_); }

 private:
  void showAt(double time) {
    if (!sprite_ || !animation_ || animation_->textures().empty()) return;
    const long frames = long(animation_->textures().size());
    const long total = frames * long(std::max(1u, animation_->getLoops()));
    const double delay = animation_->getDelayPerUnit();
    long index = delay > 0 ? long(std::floor(time / delay)) : total - 1;
    index = std::clamp(index, 0L, total - 1);
    const long frame = index % frames;
    Texture* picture = animation_->textures()[size_t(frame)];
    // Another animation on the same sprite may have swapped the image since: this one takes it
    // back on each of its frames, so the newest animation started shows.
    if (frame == shown_ && sprite_->getTexture() == picture) return;
    shown_ = frame;
    sprite_->setTexture(picture);
  }

  AnimationPtr animation_;
  Sprite* sprite_ = nullptr;
  long shown_ = -1;
};

}  // namespace

namespace act {
ActionPtr animate(AnimationPtr animation) { return std::make_unique<Animate>(std::move(animation)); }
}  // namespace act

}  // namespace eng
