// Textures are decoded once and shared; sprites size themselves by the content scale factor;
// a missing or broken picture is named once in the log and the game carries on.
#include <gtest/gtest.h>

#include "draw_support.h"
#include "engine/action.h"
#include "engine/sprite.h"
#include "engine/texture.h"

namespace {

using drawtest::RecordingRenderer;
using drawtest::StderrCapture;
using drawtest::World;

// Fifty sprites, another sprite and an animation use three different files between them, so both
// the decode count and the cache size must end at three.
TEST(TextureCache, EachFileIsDecodedOnceAndShared) {
  World w;
  w.picture("faces/face.png", 20, 10);
  w.picture("eyes/a.png", 4, 4);
  w.picture("eyes/b.png", 4, 4);

  eng::Texture* first = nullptr;
  for (int i = 0; i < 50; ++i) {
    eng::Sprite* s = eng::Sprite::create("faces/face.png");
    w.scene()->addChild(s);
    // If no picture loaded, first would stay null and the comparison below would pass on null
    // pointers; the ASSERT_NE after the loop rules that out.
    if (!first) first = s->getTexture();
    EXPECT_EQ(s->getTexture(), first);
  }
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->pixelsWide(), 20);
  EXPECT_EQ(first->pixelsHigh(), 10);

  auto anim = eng::Animation::create();
  // Twelve frames of 0.05 s make 0.6 s a round and 1.8 s for three rounds, so advancing by 2.0 s
  // plays the whole animation. The frames alternate between two files, and the sprite that plays
  // them starts on one of the same files.
  for (int i = 0; i < 12; ++i) anim->addSpriteFrameWithFile(i % 2 ? "eyes/b.png" : "eyes/a.png");
  anim->setDelayPerUnit(0.05f);
  anim->setLoops(3);
  eng::Sprite* lid = eng::Sprite::create("eyes/a.png");
  w.scene()->addChild(lid);
  lid->runAction(eng::act::animate(anim));
  w.engine().advance(2.0);

  EXPECT_EQ(w.engine().textures().decodeCount(), 3u);
  EXPECT_EQ(w.engine().textures().size(), 3u);
}

TEST(TextureCache, FrameAnimationSwapsImagesWithoutTheFiles) {
  World w;
  w.picture("eyes/open.png", 8, 8);
  w.picture("eyes/shut.png", 8, 6);
  auto anim = eng::Animation::create();
  anim->addSpriteFrameWithFile("eyes/open.png");
  anim->addSpriteFrameWithFile("eyes/shut.png");
  anim->setDelayPerUnit(0.1f);
  anim->setLoops(5);
  eng::Sprite* lid = eng::Sprite::create("eyes/open.png");
  w.scene()->addChild(lid);

  // The decoding thread has read them; then the files go away: every frame must come from the
  // decoded textures.
  w.engine().textures().finishDecoding();
  // The order matters: finishDecoding() has to come before the files are removed, since the
  // decoding thread still needs them until then.
  drawtest::fs::remove_all(w.root() + "/" + drawtest::kClassFolder);
  // Capturing starts only now, so the log checked below holds what playing the animation writes
  // and nothing from the setup.
  StderrCapture err;
  lid->runAction(eng::act::animate(anim));
  std::vector<std::string> seen;
  // Two frames of 0.1 s played five times last 1.0 s, which is what 60 steps of 1/60 s cover.
  // Should rounding leave the sum slightly short, the last frame is already showing from 0.9 s on.
  for (int frame = 0; frame < 60; ++frame) {
    w.engine().stepFrame(1.0 / 60);
    // Records a name only when it differs from the one before, so seen lists the changes of image
    // and not the 60 steps. At least four entries prove that the animation went round more than
    // once.
    if (seen.empty() || seen.back() != lid->getFile()) seen.push_back(lid->getFile());
  }
  EXPECT_EQ(err.take(), "");
  ASSERT_GE(seen.size(), 4u);
  EXPECT_EQ(seen.back(), "eyes/shut.png");  // keeps the last frame
  // The two pictures differ in height, 8 and 6, so this shows that the content size follows the
  // image that was swapped in.
  EXPECT_EQ(lid->getContentSize(), (eng::Size{8, 6}));
  EXPECT_EQ(w.engine().textures().decodeCount(), 2u);
}

TEST(TextureCache, PreloadDecodesEachFileOnceAheadOfUse) {
  World w;
  w.picture("eyes/open.png", 8, 8);
  w.picture("eyes/shut.png", 8, 6);
  {
    // This capture has a scope of its own so that it ends before the next one begins; the later
    // one must not contain the line about the missing file.
    StderrCapture err;
    // One name is listed twice and one has no file, so four names lead to two decodes. The count
    // is checked before finishDecoding() is called and must be right already.
    w.engine().textures().preload({"eyes/open.png", "eyes/shut.png", "eyes/open.png", "eyes/gone.png"});
    EXPECT_EQ(w.engine().textures().decodeCount(), 2u);  // the missing one is named, not decoded
    EXPECT_NE(err.take().find("eyes/gone.png"), std::string::npos);
  }
  StderrCapture err;

  // Once the decoding thread has read them, playing them reads nothing, even with the files gone.
  w.engine().textures().finishDecoding();
  drawtest::fs::remove_all(w.root() + "/" + drawtest::kClassFolder);
  auto anim = eng::Animation::create();
  anim->addSpriteFrameWithFile("eyes/shut.png");
  anim->addSpriteFrameWithFile("eyes/open.png");
  anim->setDelayPerUnit(0.1f);
  eng::Sprite* lid = eng::Sprite::create("eyes/open.png");
  w.scene()->addChild(lid);
  lid->runAction(eng::act::animate(anim));
  // One pass takes 0.2 s, well within this time, and ends on the frame added last, eyes/open.png.
  w.engine().advance(0.5);
  EXPECT_EQ(lid->getFile(), "eyes/open.png");
  EXPECT_EQ(w.engine().textures().decodeCount(), 2u);
  w.engine().textures().preload({"eyes/shut.png", "eyes/gone.png"});  // known, and known missing
  EXPECT_EQ(w.engine().textures().decodeCount(), 2u);
  // Covers the second preload as well: a file already reported missing must not be logged again.
  EXPECT_EQ(err.take(), "");
}

struct BadPicture {
  const char* name;
  const char* contents;  // null: no file at all
};

void PrintTo(const BadPicture& b, std::ostream* os) { *os << b.name; }

class BadPictures : public ::testing::TestWithParam<BadPicture> {};

// Three sprites and one setTexture() ask for the same bad file, yet the log may name it only once.
// The sprites must still exist, with a null texture and a zero size, and a visit of the scene must
// draw no texture.
TEST_P(BadPictures, OneLogLineNullTextureNothingDrawn) {
  World w;
  const BadPicture& bad = GetParam();
  if (bad.contents) drawtest::writeText(w.resource(bad.name), bad.contents);

  StderrCapture err;
  std::vector<eng::Sprite*> sprites;
  for (int i = 0; i < 3; ++i) {
    sprites.push_back(eng::Sprite::create(bad.name));
    w.scene()->addChild(sprites.back());
  }
  sprites[0]->setTexture(bad.name);
  w.engine().advance(0.5);  // the game goes on
  std::string log = err.take();

  // The first count looks for the quoted file name, the second for the message itself, so a
  // further failure line that names some other file is noticed too.
  EXPECT_EQ(drawtest::countLines(log, std::string("\"") + bad.name + "\""), 1u) << log;
  EXPECT_EQ(drawtest::countLines(log, "cannot be loaded"), 1u) << log;
  for (eng::Sprite* s : sprites) {
    EXPECT_EQ(s->getTexture(), nullptr);
    EXPECT_EQ(s->getContentSize(), (eng::Size{}));
  }
  RecordingRenderer rec;
  w.scene()->visit(rec, eng::Affine{}, 255);
  EXPECT_TRUE(rec.textures.empty());
}

INSTANTIATE_TEST_SUITE_P(MissingOrBroken, BadPictures,
                         ::testing::Values(BadPicture{"faces/missing.png", nullptr},
                                           BadPicture{"faces/broken.png", "this is not a picture"},
                                           BadPicture{"faces/empty.png", ""}));

struct ScaleCase {
  float factor;
  int pixelsW, pixelsH;
  float pointsW, pointsH;
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << "factor " << c.factor; }

class SpriteScale : public ::testing::TestWithParam<ScaleCase> {};

// Size in points is pixels divided by the factor: 300 x 150 at 1.5 gives 200 x 100, and 90 x 60 at
// 0.6667 gives about 134.99 x 90. The tolerance of 0.05 takes up the rounding in the expected
// values.
TEST_P(SpriteScale, ContentSizeIsPixelsOverTheFactor) {
  World w;
  const ScaleCase& c = GetParam();
  // Set before the sprite is created, so that its content size is worked out with this factor.
  w.engine().director().setContentScaleFactor(c.factor);
  w.picture("bg/room.png", c.pixelsW, c.pixelsH);
  eng::Sprite* s = eng::Sprite::create("bg/room.png");
  EXPECT_NEAR(s->getContentSize().width, c.pointsW, 0.05);
  EXPECT_NEAR(s->getContentSize().height, c.pointsH, 0.05);

  // The drawn rectangle is the content size, whatever the picture's pixels.
  RecordingRenderer rec;
  s->draw(rec, eng::Affine{});
  ASSERT_EQ(rec.textures.size(), 1u);
  EXPECT_EQ(rec.textures[0].size, s->getContentSize());
}

INSTANTIATE_TEST_SUITE_P(Factors, SpriteScale,
                         ::testing::Values(ScaleCase{1.0f, 90, 60, 90, 60}, ScaleCase{0.6667f, 90, 60, 134.99f, 89.99f},
                                           ScaleCase{1.5f, 300, 150, 200, 100}));

TEST(Sprite, DrawsWithItsColourDisplayedOpacityAndBlending) {
  World w;
  w.picture("foods/apple.png", 16, 16);
  eng::Node* holder = eng::Node::create();
  // Lets the holder's opacity pass down to its child. The sprite's own 255 is then scaled by
  // 128/255, which gives the alpha of about 128 expected below; the tolerance of 1 allows for
  // rounding.
  holder->setCascadeOpacityEnabled(true);
  holder->setOpacity(128);
  w.scene()->addChild(holder);
  eng::Sprite* s = eng::Sprite::create("foods/apple.png");
  // Three different channel values, so that swapped channels would fail the test.
  s->setColor({10, 20, 30});
  s->setOpacity(255);
  s->setAdditiveBlending(true);
  holder->addChild(s);

  RecordingRenderer rec;
  w.scene()->visit(rec, eng::Affine{}, 255);
  ASSERT_EQ(rec.textures.size(), 1u);
  EXPECT_EQ(rec.textures[0].tint.r, 10);
  EXPECT_EQ(rec.textures[0].tint.g, 20);
  EXPECT_EQ(rec.textures[0].tint.b, 30);
  EXPECT_NEAR(rec.textures[0].tint.a, 128, 1);
  EXPECT_EQ(rec.textures[0].blend, eng::BlendMode::Additive);
}

TEST(Sprite, ANullTextureKeepsTheSizeAndDrawsNothing) {
  World w;
  w.picture("foods/pear.png", 30, 40);
  eng::Sprite* s = eng::Sprite::create("foods/pear.png");
  // setTexture() also takes a file name, so the cast makes clear that the overload for a texture
  // pointer is meant.
  s->setTexture(static_cast<eng::Texture*>(nullptr));
  EXPECT_EQ(s->getContentSize(), (eng::Size{30, 40}));
  RecordingRenderer rec;
  s->draw(rec, eng::Affine{});
  EXPECT_TRUE(rec.textures.empty());

  // A sprite made without a picture has no earlier size to keep, so its size is zero, unlike the
  // one above, which stays 30 x 40. Both draw into the same recorder, which must remain empty.
  eng::Sprite* empty = eng::Sprite::create();
  empty->draw(rec, eng::Affine{});
  EXPECT_TRUE(rec.textures.empty());
  EXPECT_EQ(empty->getContentSize(), (eng::Size{}));
}

}  // namespace

TEST(Texture, AFileOutsideTheResourcesIsDecodedAfreshEachTime) {
  World w;
  const std::string shot = w.root() + "/data/sdcard/shot.png";
  drawtest::writePng(shot, 12, 8, {10, 20, 30, 255});
  auto first = eng::Texture::fromImageFile(shot);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->pixelsWide(), 12);
  EXPECT_EQ(first->pixelsHigh(), 8);

  // The same file written again is read anew, not taken from a cache.
  drawtest::writePng(shot, 6, 4, {10, 20, 30, 255});
  auto second = eng::Texture::fromImageFile(shot);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->pixelsWide(), 6);
  // fromImageFile() must leave nothing behind in the engine's texture cache, even after two
  // successful loads.
  EXPECT_EQ(w.engine().textures().size(), 0u);

  StderrCapture err;
  EXPECT_EQ(eng::Texture::fromImageFile(w.root() + "/data/missing.png"), nullptr);
  EXPECT_EQ(eng::Texture::fromImageFile(""), nullptr);
  // Both failing calls return null and write one line each.
  EXPECT_EQ(drawtest::countLines(err.take(), "cannot be loaded"), 2u);
}
