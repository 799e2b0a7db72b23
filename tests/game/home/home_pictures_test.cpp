// The room's pictures come from the decoding thread, and what the room shows never depends on
// how far that thread has got: played with the thread as slow as it can be (a picture decoded
// only once something waits for it) and with every picture decoded ahead, the frames and sounds
// are the same; and the first frame waits only for the pictures it shows. (The frames are
// compared without the particle effects: each emitter's random stream follows the emitters made
// before it in the process, so a second room in one test process scatters its stars otherwise.)
#include <set>

#include "engine/particles.h"
#include "engine/renderer.h"
#include "engine/texture.h"
#include "home_room.h"

namespace {

struct RoomPlay {
  std::vector<std::vector<uint8_t>> frames;
  std::vector<std::string> effects;
  size_t asked = 0, decodedAtFirstFrame = 0, shownAtFirstFrame = 0;
};

void notePicture(void* shown, const eng::Texture* picture, SDL_Texture*, int, const SDL_Vertex*, int, const int*, int) {
  if (picture) static_cast<std::set<const eng::Texture*>*>(shown)->insert(picture);
}

// Hides every visible particle emitter under `node`, noting them.
void hideParticles(eng::Node* node, std::vector<eng::Node*>* hidden) {
  if (dynamic_cast<eng::ParticleSystem*>(node) && node->isVisible()) {
    node->setVisible(false);
    hidden->push_back(node);
  }
  for (const eng::NodePtr& child : node->getChildren()) hideParticles(child.get(), hidden);
}

RoomPlay playRoomPictures(bool slowest) {
  HomeRoom::Setup setup;
  setup.world.draws = true;
  HomeRoom h(setup);
  eng::TextureCache& cache = h.world.engine().textures();
  eng::Renderer* renderer = h.world.engine().renderer();
  RoomPlay play;
  if (!renderer) return play;
  if (slowest) cache.decoder().decodeOnlyWhenAwaited(true);
  h.start();
  if (!slowest) cache.finishDecoding();
  auto read = [&] {
    std::vector<eng::Node*> effects;
    hideParticles(h.world.runningScene(), &effects);
    int w = 0, hgt = 0;
    play.frames.emplace_back();
    EXPECT_TRUE(h.world.readFrame(&w, &hgt, &play.frames.back()));
    for (eng::Node* e : effects) e->setVisible(true);
  };
  std::set<const eng::Texture*> shown;
  renderer->setBatchTap(&notePicture, &shown);
  read();
  renderer->setBatchTap(nullptr, nullptr);
  play.asked = cache.size();
  play.decodedAtFirstFrame = cache.size() - cache.pendingCount();
  play.shownAtFirstFrame = shown.size();
  h.world.advance(2.3);  // a wink and a smile
  read();
  h.tapAt(h.facePoint(0.5f, 0.3f));  // a punch: the pained mouth
  h.world.advance(0.5);
  read();
  h.world.advance(2.0);
  read();
  play.effects = h.effects();
  if (slowest) cache.decoder().decodeOnlyWhenAwaited(false);
  return play;
}

TEST(HomePictures, TheRoomLooksAndSoundsTheSameWhateverTheDecodingThreadsPace) {
  const RoomPlay slow = playRoomPictures(true);
  if (slow.frames.empty()) GTEST_SKIP() << "no offscreen drawing here";
  const RoomPlay fast = playRoomPictures(false);
  ASSERT_EQ(slow.frames.size(), fast.frames.size());
  for (size_t i = 0; i < slow.frames.size(); ++i) EXPECT_TRUE(slow.frames[i] == fast.frames[i]) << "frame " << i;
  EXPECT_EQ(slow.effects, fast.effects);
  EXPECT_FALSE(slow.effects.empty());
}

TEST(HomePictures, TheFirstFrameWaitsOnlyForThePicturesItShows) {
  const RoomPlay slow = playRoomPictures(true);
  if (slow.frames.empty()) GTEST_SKIP() << "no offscreen drawing here";
  EXPECT_GT(slow.shownAtFirstFrame, 10u);
  EXPECT_LE(slow.decodedAtFirstFrame, slow.shownAtFirstFrame);
  EXPECT_GT(slow.asked, 5 * slow.shownAtFirstFrame);  // the animation frames and the hidden panels wait
}

}  // namespace
