// TTF labels: laid out as soon as they are made, re-rendered only when their text or layout
// changes, and harmless when their font is missing.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "draw_support.h"
#include "engine/font_cache.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "engine/texture.h"

namespace {

using drawtest::RecordingRenderer;
using drawtest::World;
namespace fs = std::filesystem;

const char* kFont = "fonts/test-font.ttf";

// A TrueType file for the tests: the game's baked handwriting font when it is there, otherwise
// the machine's default sans font as fontconfig names it. "" when neither exists.
std::string findFontFile() {
  for (const char* folder : {"480x800", "320x480", "800x1280"}) {
    fs::path baked = fs::path(FLORBIN_TEST_RESOURCES) / folder / "fonts" / "Handlee-Regular.ttf";
    if (fs::exists(baked)) return baked.string();
  }
  std::string found;
  if (FILE* p = popen("fc-match --format=%{file} sans:fontformat=TrueType 2>/dev/null", "r")) {
    char buf[1024];
    while (fgets(buf, sizeof buf, p)) found += buf;
    pclose(p);
  }
  return fs::exists(found) ? found : "";
}

class LabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string font = findFontFile();
    if (font.empty()) GTEST_SKIP() << "no TrueType font on this machine";
    fs::create_directories(fs::path(world_.resource(kFont)).parent_path());
    fs::copy_file(font, world_.resource(kFont));
  }
  eng::Label* label(const std::string& text, float size = 24, eng::Size box = {},
                    eng::TextHAlign h = eng::TextHAlign::Left, eng::TextVAlign v = eng::TextVAlign::Top) {
    eng::Label* l = eng::Label::createWithTTF(text, kFont, size, box, h, v);
    world_.scene()->addChild(l);
    return l;
  }
  World world_;
};

TEST_F(LabelTest, RendersOnlyWhenTextFontSizeAlignmentOrBoxChange) {
  eng::Label* l = label("Hello");
  EXPECT_EQ(l->renderCount(), 1u);
  struct Step {
    const char* what;
    std::function<void()> change;
    size_t renders;  // total after the step
  };
  std::vector<Step> steps = {
      {"same text", [&] { l->setString("Hello"); }, 1},
      {"frames drawn", [&] { world_.engine().advance(0.5); }, 1},
      {"colour (tinted when drawn)",
       [&] {
         l->setTextColor({200, 10, 10, 255});
       },
       1},
      {"opacity", [&] { l->setOpacity(100); }, 1},
      {"new text", [&] { l->setString("World"); }, 2},
      {"same font and size", [&] { l->setTTF(kFont, 24); }, 2},
      {"new size", [&] { l->setTTF(kFont, 30); }, 3},
      {"same alignment", [&] { l->setAlignment(eng::TextHAlign::Left, eng::TextVAlign::Top); }, 3},
      {"new alignment", [&] { l->setAlignment(eng::TextHAlign::Center, eng::TextVAlign::Top); }, 4},
      {"new box",
       [&] {
         l->setDimensions({300, 100});
       },
       5},
      {"same box",
       [&] {
         l->setDimensions({300, 100});
       },
       5},
  };
  RecordingRenderer rec;
  for (const Step& s : steps) {
    s.change();
    for (int i = 0; i < 3; ++i) world_.scene()->visit(rec, eng::Affine{}, 255);
    EXPECT_EQ(l->renderCount(), s.renders) << s.what;
  }
}

TEST_F(LabelTest, ContentSizeIsReadyAtOnceAndGrowsWithLines) {
  eng::Size one = label("Tibos")->getContentSize();
  eng::Size two = label("Tibos\nsays hi")->getContentSize();
  eng::Size three = label("Tibos\nsays hi\nagain")->getContentSize();
  EXPECT_GT(one.width, 0);
  EXPECT_GT(one.height, 0);
  EXPECT_GT(two.height, one.height);
  EXPECT_NEAR(three.height - two.height, two.height - one.height, 0.5);  // one line skip each
  EXPECT_GT(label("Tibos Tibos")->getContentSize().width, one.width);
  EXPECT_GT(label("Tibos", 48)->getContentSize().height, one.height * 1.5f);

  eng::Label* l = label("a");
  float before = l->getContentSize().width;
  l->setString("a much longer text");
  EXPECT_GT(l->getContentSize().width, before);  // updated by the setter, no frame needed
  l->setString("");
  EXPECT_EQ(l->getContentSize().width, 0);
}

TEST_F(LabelTest, ContentSizeDoesNotFollowTheContentScaleFactor) {
  eng::Size at1 = label("Scale")->getContentSize();
  world_.engine().director().setContentScaleFactor(0.5f);
  eng::Size atHalf = label("Scale")->getContentSize();
  EXPECT_EQ(at1, atHalf);
}

struct AlignCase {
  eng::TextHAlign h;
  eng::TextVAlign v;
  float xShare, yShare;  // share of the free room left of and below the text
};

void PrintTo(const AlignCase& c, std::ostream* os) { *os << "h" << int(c.h) << "_v" << int(c.v); }

class LabelAlignment : public LabelTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(LabelAlignment, TextSitsInsideTheBoxByItsAlignment) {
  const AlignCase& c = GetParam();
  eng::Label* l = label("Hi", 20, {300, 120}, c.h, c.v);
  EXPECT_EQ(l->getContentSize(), (eng::Size{300, 120}));
  RecordingRenderer rec;
  l->draw(rec, eng::Affine{});
  ASSERT_EQ(rec.textures.size(), 1u);
  const auto& d = rec.textures[0];
  EXPECT_NEAR(d.toWorld.tx, (300 - d.size.width) * c.xShare, 1.0);
  EXPECT_NEAR(d.toWorld.ty, (120 - d.size.height) * c.yShare, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Boxes, LabelAlignment,
                         ::testing::Values(AlignCase{eng::TextHAlign::Left, eng::TextVAlign::Top, 0, 1},
                                           AlignCase{eng::TextHAlign::Center, eng::TextVAlign::Center, 0.5f, 0.5f},
                                           AlignCase{eng::TextHAlign::Right, eng::TextVAlign::Bottom, 1, 0}));

TEST_F(LabelTest, LongLinesWrapInsideABoxWidth) {
  eng::Size single = label("How are you feeling now?")->getContentSize();
  eng::Label* boxed = label("How are you feeling now?", 24, {single.width * 0.6f, 0});
  RecordingRenderer rec;
  boxed->draw(rec, eng::Affine{});
  ASSERT_EQ(rec.textures.size(), 1u);
  EXPECT_LE(rec.textures[0].size.width, single.width * 0.6f);
  EXPECT_GT(boxed->getContentSize().height, single.height * 1.5f);
}

TEST_F(LabelTest, DrawsTintedByTextColourNodeColourAndOpacity) {
  eng::Label* l = label("Tint");
  l->setTextColor({200, 100, 50, 255});
  l->setColor({255, 255, 128});
  l->setOpacity(128);
  RecordingRenderer rec;
  l->draw(rec, eng::Affine{});
  ASSERT_EQ(rec.textures.size(), 1u);
  EXPECT_EQ(rec.textures[0].tint.r, 200);
  EXPECT_EQ(rec.textures[0].tint.g, 100);
  EXPECT_NEAR(rec.textures[0].tint.b, 25, 1);
  EXPECT_NEAR(rec.textures[0].tint.a, 128, 1);
}

// An outline is drawn first, around the text: larger by its width on every side, in its own
// colour faded with the label, and the text on top; the label's size stays the text's.
TEST_F(LabelTest, AnOutlineIsDrawnUnderTheTextAndLargerByItsWidth) {
  eng::Label* l = label("Two\nlines");
  const eng::Size plain = l->getContentSize();
  l->enableOutline({20, 10, 5, 200}, 2.4f);
  EXPECT_EQ(l->getContentSize(), plain);
  l->setOpacity(128);
  RecordingRenderer rec;
  l->draw(rec, eng::Affine{});
  ASSERT_EQ(rec.textures.size(), 2u);
  const auto& border = rec.textures[0];
  const auto& text = rec.textures[1];
  EXPECT_EQ(border.size.width, text.size.width + 4);
  EXPECT_EQ(border.size.height, text.size.height + 4);
  EXPECT_EQ(border.toWorld.tx, text.toWorld.tx - 2);
  EXPECT_EQ(border.toWorld.ty, text.toWorld.ty - 2);
  EXPECT_EQ(border.tint.r, 20);
  EXPECT_NEAR(border.tint.a, 100, 1);
  EXPECT_EQ(text.tint.r, 255);

  // Taking it away leaves the text alone; a colour change alone renders nothing again.
  const size_t renders = l->renderCount();
  l->enableOutline({0, 0, 0, 255}, 2.4f);
  EXPECT_EQ(l->renderCount(), renders);
  l->enableOutline({0, 0, 0, 255}, 0);
  RecordingRenderer again;
  l->draw(again, eng::Affine{});
  EXPECT_EQ(again.textures.size(), 1u);
}

// A steady frame reads no files: with the resource folder gone, sprites, labels and emitters
// keep drawing from what they already hold, and nothing is decoded, opened or rendered again.
TEST_F(LabelTest, SteadyFramesNeedNoFiles) {
  world_.picture("faces/face.png", 32, 32);
  world_.picture("particles/dot.png", 8, 8);
  eng::Label* l = label("steady");
  world_.scene()->addChild(eng::Sprite::create("faces/face.png"));
  eng::ParticleConfig c = eng::ParticleConfig::flower();
  c.texture = "particles/dot.png";
  world_.scene()->addChild(eng::ParticleSystem::create(c));
  world_.engine().advance(0.2);
  size_t decodes = world_.engine().textures().decodeCount();
  size_t opens = eng::FontCache::shared().openCount();
  world_.engine().textures().finishDecoding();  // the decoding thread has read the pictures

  fs::remove_all(world_.root() + "/" + drawtest::kClassFolder);
  drawtest::StderrCapture err;
  RecordingRenderer rec;
  for (int i = 0; i < 60; ++i) {
    world_.engine().stepFrame(1.0 / 60);
    rec.clear();
    world_.scene()->visit(rec, eng::Affine{}, 255);
    ASSERT_EQ(rec.textures.size(), 2u);  // the sprite and the label
    ASSERT_EQ(rec.quads.size(), 1u);     // the particles
  }
  EXPECT_EQ(err.take(), "");
  EXPECT_EQ(world_.engine().textures().decodeCount(), decodes);
  EXPECT_EQ(eng::FontCache::shared().openCount(), opens);
  EXPECT_EQ(l->renderCount(), 1u);
}

// A font file that is missing, or there but not a font.
class BadFont : public ::testing::TestWithParam<bool> {};

TEST_P(BadFont, IsNamedOnceAndTheLabelIsEmpty) {
  World world;
  const bool fileThere = GetParam();
  // A name of its own per run: the process-wide font cache names each bad file only once.
  const std::string font = "fonts/BadFont-" + fs::path(world.root()).filename().string() + ".ttf";
  if (fileThere) drawtest::writeText(world.resource(font), "not a TrueType font");
  drawtest::StderrCapture err;
  std::vector<eng::Label*> labels;
  for (float size : {20.0f, 20.0f, 32.0f}) {
    labels.push_back(eng::Label::createWithTTF("Hello", font, size));
    world.scene()->addChild(labels.back());
  }
  labels[0]->setString("Still nothing");
  world.engine().advance(0.2);
  std::string log = err.take();
  EXPECT_EQ(drawtest::countLines(log, "\"" + font + "\""), 1u) << log;
  RecordingRenderer rec;
  for (eng::Label* l : labels) {
    EXPECT_EQ(l->getContentSize(), (eng::Size{}));
    l->draw(rec, eng::Affine{});
  }
  EXPECT_TRUE(rec.textures.empty());
}

INSTANTIATE_TEST_SUITE_P(MissingOrBroken, BadFont, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Broken" : "Missing"; });

}  // namespace
