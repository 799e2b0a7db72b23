// Pictures decoded on the decoding thread: sizes read from the files' headers, the same pixels as
// decoding on the spot, a frame that waits for the pictures it shows and no other, every picture
// asked for decoded in the end, and no picture file read on the main thread after the first frame.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "draw_support.h"
#include "engine/action.h"
#include "engine/image_decoder.h"
#include "engine/image_header.h"
#include "engine/sprite.h"
#include "engine/texture.h"

namespace {

using drawtest::StderrCapture;
using drawtest::World;
namespace fs = std::filesystem;

// The picture files of one of the game's screen-class folders.
std::vector<fs::path> bakedPictures(const char* folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(FLORBIN_TEST_RESOURCES) / folder)) {
    const std::string ext = entry.path().extension().string();
    if (ext == ".png" || ext == ".jpg") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool sizeOfBytes(const std::string& bytes, int* w, int* h) {
  return eng::imageSizeOf(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), w, h);
}

// The RGBA pixels of a surface, row after row.
std::string rgbaRows(const SDL_Surface* s) {
  std::string rows;
  for (int y = 0; y < s->h; ++y) rows.append(static_cast<const char*>(s->pixels) + size_t(y) * s->pitch, s->w * 4u);
  return rows;
}

// Read system calls the calling thread has made so far.
long readCallsOfThisThread() {
  std::ifstream io("/proc/thread-self/io");
  std::string key;
  long value = -1;
  while (io >> key >> value)
    if (key == "syscr:") return value;
  return -1;
}

// Counts the files the calling thread reads from its making on (what counting costs aside).
class ThreadReads {
 public:
  ThreadReads() {
    const long a = readCallsOfThisThread();
    looking_ = readCallsOfThisThread() - a;
    start_ = readCallsOfThisThread();
  }
  long sinceStart() const { return readCallsOfThisThread() - start_ - looking_; }

 private:
  long looking_ = 0, start_ = 0;
};

TEST(PictureHeaders, GiveTheSizeOfEveryPictureOfTheGame) {
  const std::vector<fs::path> files = bakedPictures("320x480");
  ASSERT_GT(files.size(), 100u);
  for (const fs::path& file : files) {
    int w = 0, h = 0;
    ASSERT_TRUE(eng::imageFileSize(file.string(), &w, &h)) << file;
    SDL_Surface* decoded = IMG_Load(file.c_str());
    ASSERT_NE(decoded, nullptr) << file;
    EXPECT_EQ(w, decoded->w) << file;
    EXPECT_EQ(h, decoded->h) << file;
    SDL_FreeSurface(decoded);
  }
}

TEST(PictureHeaders, TellNoSizeWhenTheHeaderIsBrokenOrForeign) {
  const std::vector<fs::path> files = bakedPictures("320x480");
  const auto png = std::find_if(files.begin(), files.end(), [](const fs::path& p) { return p.extension() == ".png"; });
  const auto jpg = std::find_if(files.begin(), files.end(), [](const fs::path& p) { return p.extension() == ".jpg"; });
  ASSERT_TRUE(png != files.end() && jpg != files.end());
  const std::string pngBytes = fileBytes(png->string()), jpgBytes = fileBytes(jpg->string());
  std::string noFrame = jpgBytes.substr(0, 2) + "\xff\xd9";  // the image ends before any frame header
  std::string wrongChunk = pngBytes;
  wrongChunk[12] = 'X';
  const std::string cases[] = {"",
                               pngBytes.substr(0, 20),
                               wrongChunk,
                               jpgBytes.substr(0, 3),
                               noFrame,
                               "GIF89a not a picture",
                               std::string(64, '\xff')};
  for (const std::string& bytes : cases) {
    int w = -7, h = -7;
    EXPECT_FALSE(sizeOfBytes(bytes, &w, &h)) << bytes.size() << " bytes";
    EXPECT_EQ(w, -7);
  }
}

TEST(PictureHeaders, AJpegIsReadOnPastALongLeadingSegment) {
  // An application segment of 60,000 bytes (as an embedded thumbnail) before the frame header.
  World w;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, SDL_PIXELFORMAT_ABGR8888);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 255));
  const std::string plain = w.root() + "/plain.jpg", padded = w.root() + "/padded.jpg";
  ASSERT_EQ(IMG_SaveJPG(s, plain.c_str(), 90), 0);
  SDL_FreeSurface(s);
  const std::string bytes = fileBytes(plain);
  const uint16_t length = 60000;
  std::string segment = "\xff\xe1";
  segment += char(length >> 8);
  segment += char(length & 0xff);
  segment += std::string(length - 2, 'x');
  std::ofstream(padded, std::ios::binary) << bytes.substr(0, 2) << segment << bytes.substr(2);
  int width = 0, height = 0;
  ASSERT_TRUE(eng::imageFileSize(padded, &width, &height));
  EXPECT_EQ(width, 37);
  EXPECT_EQ(height, 23);
  EXPECT_FALSE(sizeOfBytes(fileBytes(padded).substr(0, 30000), &width, &height));  // cut in the segment
}

TEST(PictureDecoding, PicturesDecodedOnTheThreadAreTheSameAsDecodedOnTheSpot) {
  World w;
  w.engine().files().setResourceRoot(FLORBIN_TEST_RESOURCES);
  w.engine().files().setSearchPaths({"320x480"});
  const fs::path root = fs::path(FLORBIN_TEST_RESOURCES) / "320x480";
  std::vector<std::string> names;
  for (const fs::path& file : bakedPictures("320x480")) names.push_back(fs::relative(file, root).string());
  eng::TextureCache& cache = w.engine().textures();
  cache.preload(names);
  cache.finishDecoding();
  EXPECT_EQ(cache.pendingCount(), 0u);
  for (const std::string& name : names) {
    eng::Texture* t = cache.get(name);
    ASSERT_NE(t, nullptr) << name;
    ASSERT_TRUE(t->decoded()) << name;
    SDL_Surface* direct = eng::toRgba(IMG_Load((root / name).c_str()));
    ASSERT_NE(direct, nullptr) << name;
    ASSERT_NE(t->surface(), nullptr) << name;
    EXPECT_EQ(t->pixelsWide(), direct->w) << name;
    EXPECT_EQ(t->pixelsHigh(), direct->h) << name;
    EXPECT_TRUE(rgbaRows(t->surface()) == rgbaRows(direct)) << name << ": other pixels";
    EXPECT_EQ(t->isOpaque(), eng::everyPixelOpaque(direct)) << name;
    SDL_FreeSurface(direct);
  }
}

// A world whose decoding thread decodes a picture only once it is waited for.
class SlowDecoding : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 1; i <= 5; ++i) w.picture("eyes/lid" + std::to_string(i) + ".png", 4 + i, 10 - i);
    w.engine().textures().decoder().decodeOnlyWhenAwaited(true);
  }
  void TearDown() override { w.engine().textures().decoder().decodeOnlyWhenAwaited(false); }
  eng::Texture* texture(int i) { return w.engine().textures().get("eyes/lid" + std::to_string(i) + ".png"); }
  World w;
};

TEST_F(SlowDecoding, BeforeTheFirstFrameSpritesTakeTheirSizeFromTheHeaderAndWaitForNothing) {
  eng::Sprite* lid = eng::Sprite::create("eyes/lid2.png");
  EXPECT_EQ(lid->getContentSize(), (eng::Size{6, 8}));
  EXPECT_FALSE(lid->getTexture()->decoded());
  EXPECT_EQ(w.engine().textures().filesReadHere(), 1u);
  // Also one of the animation frames asked for ahead (the face at rest is built with them).
  w.engine().textures().preload({"eyes/lid3.png", "eyes/lid4.png"});
  eng::Sprite* preloaded = eng::Sprite::create("eyes/lid4.png");
  EXPECT_EQ(preloaded->getContentSize(), (eng::Size{8, 6}));
  EXPECT_FALSE(preloaded->getTexture()->decoded());
  EXPECT_EQ(w.engine().textures().filesReadHere(), 2u);
}

TEST_F(SlowDecoding, AnAnimationWaitsForTheFrameItShowsAndNoOther) {
  std::vector<std::string> lids;
  for (int i = 1; i <= 5; ++i) lids.push_back("eyes/lid" + std::to_string(i) + ".png");
  w.engine().textures().preload(lids);
  w.engine().stepFrame(1.0 / 60);  // the first frame
  auto anim = eng::Animation::create();
  for (int i = 1; i <= 3; ++i) anim->addSpriteFrameWithFile(lids[size_t(i - 1)]);
  anim->setDelayPerUnit(0.1f);
  eng::Sprite* lid = eng::Sprite::create();
  w.scene()->addChild(lid);
  lid->runAction(eng::act::animate(anim));
  w.engine().advance(0.15);  // the first two frames shown
  EXPECT_EQ(lid->getFile(), lids[1]);
  EXPECT_EQ(lid->getContentSize(), (eng::Size{6, 8}));  // the picture it shows, never a missing one
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(texture(i)->decoded(), i <= 2) << lids[size_t(i - 1)];
  w.engine().advance(0.2);
  EXPECT_EQ(lid->getContentSize(), (eng::Size{7, 7}));
  EXPECT_TRUE(texture(3)->decoded());
  EXPECT_FALSE(texture(4)->decoded());
  w.engine().textures().finishDecoding();  // and every picture asked for comes in the end
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(texture(i)->pixelsWide(), 4 + i);
  EXPECT_EQ(w.engine().textures().pendingCount(), 0u);
}

TEST(PictureDecoding, NoPictureFileIsReadOnTheMainThreadAfterTheFirstFrame) {
  World w;
  for (const char* name : {"a", "b", "c", "d"}) w.picture(std::string("faces/") + name + ".png", 8, 6);
  eng::TextureCache& cache = w.engine().textures();
  eng::Sprite::create("faces/a.png");
  w.engine().stepFrame(1.0 / 60);
  const size_t headers = cache.filesReadHere();
  EXPECT_EQ(headers, 1u);

  ThreadReads reads;
  eng::Sprite* b = eng::Sprite::create("faces/b.png");  // asked for after the first frame: waited for
  w.scene()->addChild(b);
  cache.preload({"faces/c.png", "faces/d.png"});
  cache.finishDecoding();
  EXPECT_EQ(reads.sinceStart(), 0) << "the main thread read files";
  EXPECT_EQ(cache.filesReadHere(), headers);
  EXPECT_EQ(b->getContentSize(), (eng::Size{8, 6}));
  EXPECT_TRUE(cache.get("faces/d.png")->decoded());
}

TEST(PictureDecoding, APictureBrokenPastItsHeaderIsNamedOnceAndDrawsNothing) {
  World w;
  w.picture("faces/whole.png", 30, 20);
  const std::string bytes = fileBytes(w.resource("faces/whole.png"));
  std::ofstream(w.resource("faces/cut.png"), std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  std::ofstream(w.resource("faces/cut2.png"), std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  StderrCapture err;
  // Before the first frame the header gives the layout its size at once.
  eng::Sprite* early = eng::Sprite::create("faces/cut.png");
  w.scene()->addChild(early);
  EXPECT_EQ(early->getContentSize(), (eng::Size{30, 20}));
  w.engine().stepFrame(1.0 / 60);
  // Afterwards the picture is waited for: a broken one is no texture at all, as a missing one.
  eng::Sprite* late = eng::Sprite::create("faces/cut2.png");
  EXPECT_EQ(late->getTexture(), nullptr);
  EXPECT_EQ(late->getContentSize(), (eng::Size{}));
  w.engine().textures().finishDecoding();
  EXPECT_EQ(early->getTexture()->surface(), nullptr);
  EXPECT_EQ(early->getTexture()->pixelsWide(), 0);
  const std::string log = err.take();
  EXPECT_EQ(drawtest::countLines(log, "\"faces/cut.png\""), 1u) << log;
  EXPECT_EQ(drawtest::countLines(log, "\"faces/cut2.png\""), 1u) << log;
}

TEST(PictureDecoding, ASavedPictureIsDecodedAfreshOnTheThread) {
  World w;
  const std::string file = w.root() + "/capture.png";
  drawtest::writePng(file, 5, 3, {200, 10, 10, 255});
  w.engine().stepFrame(1.0 / 60);
  ThreadReads reads;
  std::unique_ptr<eng::Texture> first = eng::Texture::fromImageFile(file);
  EXPECT_EQ(reads.sinceStart(), 0) << "read on the main thread";
  drawtest::writePng(file, 7, 2, {10, 200, 10, 255});
  std::unique_ptr<eng::Texture> second = eng::Texture::fromImageFile(file);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->pixelsWide(), 5);
  EXPECT_EQ(second->pixelsWide(), 7);
  EXPECT_EQ(static_cast<const uint8_t*>(second->surface()->pixels)[1], 200);
  StderrCapture err;
  EXPECT_EQ(eng::Texture::fromImageFile(w.root() + "/none.png"), nullptr);
  EXPECT_EQ(drawtest::countLines(err.take(), "none.png"), 1u);
}

}  // namespace
