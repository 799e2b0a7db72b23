// Gravity-mode emitters over virtual time: how many particles come out, how they move, grow
// and fade, when an emitter ends and leaves its parent, and that runs repeat exactly.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "draw_support.h"
#include "engine/particles.h"

namespace {

using drawtest::RecordingRenderer;
using drawtest::World;
using eng::ParticleConfig;
using eng::ParticleSystem;

constexpr double kFrameSeconds = 1.0 / 60;

// A plain emitter: still particles that live long, no variance anywhere.
ParticleConfig still(float rate, unsigned total, float life = 100) {
  ParticleConfig c;
  c.texture = "particles/dot.png";
  c.emissionRate = rate;
  c.totalParticles = total;
  c.life = life;
  c.startSize = 4;
  c.endSize = ParticleConfig::kStartSizeEqualToEndSize;
  c.startColor = {1, 1, 1, 1};
  c.endColor = {1, 1, 1, 1};
  return c;
}

class ParticleTest : public ::testing::Test {
 protected:
  void SetUp() override { world_.picture("particles/dot.png", 8, 8); }
  ParticleSystem* emitter(const ParticleConfig& c, eng::Vec2 at = {100, 100}) {
    ParticleSystem* ps = ParticleSystem::create(c);
    ps->setPosition(at);
    world_.scene()->addChild(ps);
    return ps;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world_.engine().stepFrame(kFrameSeconds);
  }
  // What the emitter draws now, as quads in world coordinates.
  std::vector<eng::TexturedQuad> drawn(ParticleSystem* ps) {
    RecordingRenderer rec;
    world_.scene()->visit(rec, eng::Affine{}, 255);
    std::vector<eng::TexturedQuad> out;
    for (auto& q : rec.quads) out.insert(out.end(), q.quads.begin(), q.quads.end());
    return out;
  }
  static eng::Vec2 centre(const eng::TexturedQuad& q) {
    return (q.corners[0] + q.corners[1] + q.corners[2] + q.corners[3]) * 0.25f;
  }
  World world_;
};

struct EmissionCase {
  float rate;
  unsigned total;
  int frames;
  size_t expected;
};

void PrintTo(const EmissionCase& c, std::ostream* os) {
  *os << c.rate << " per s, total " << c.total << ", " << c.frames << " frames";
}

class ParticleEmission : public ParticleTest, public ::testing::WithParamInterface<EmissionCase> {};

TEST_P(ParticleEmission, RateTimesTimeCappedByTotal) {
  const EmissionCase& c = GetParam();
  ParticleSystem* ps = emitter(still(c.rate, c.total));
  frames(c.frames);
  EXPECT_EQ(ps->particleCount(), c.expected);
  EXPECT_EQ(drawn(ps).size(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rates, ParticleEmission,
                         ::testing::Values(EmissionCase{10, 100, 60, 10},        // 10/s for 1 s
                                           EmissionCase{62.5f, 250, 120, 125},   // the flower rate, 2 s
                                           EmissionCase{1500 / 3.5f, 5, 60, 5},  // tears: full at once
                                           EmissionCase{100, 30, 60, 30}, EmissionCase{30, 100, 30, 15}));

TEST_F(ParticleTest, DeadParticlesFreeTheirSlotsForNewOnes) {
  ParticleSystem* ps = emitter(still(1500 / 3.5f, 5, 0.25f));
  frames(3);
  EXPECT_EQ(ps->particleCount(), 5u);
  frames(60);  // many lives later the slots are still refilled
  EXPECT_EQ(ps->particleCount(), 5u);
}

TEST_F(ParticleTest, ANonPositiveLifeEmitsNothing) {
  ParticleSystem* ps = emitter(still(50, 100, -1));
  frames(60);
  EXPECT_EQ(ps->particleCount(), 0u);
}

TEST_F(ParticleTest, DurationEndsEmittingAndAutoRemoveLeavesTheParent) {
  ParticleConfig c = still(20, 100, 0.3f);
  c.duration = 0.5f;
  c.autoRemoveOnFinish = true;
  ParticleSystem* leaving = emitter(c);
  c.autoRemoveOnFinish = false;
  ParticleSystem* staying = emitter(c);
  EXPECT_EQ(world_.scene()->getChildrenCount(), 2u);

  frames(33);  // 0.55 s: emitting has ended, the last particles still live
  EXPECT_FALSE(leaving->isActive());
  EXPECT_GT(leaving->particleCount(), 0u);
  EXPECT_EQ(world_.scene()->getChildrenCount(), 2u);

  frames(30);  // every particle has died
  ASSERT_EQ(world_.scene()->getChildrenCount(), 1u);
  EXPECT_EQ(world_.scene()->getChildren()[0].get(), staying);
  EXPECT_FALSE(staying->isActive());
  EXPECT_EQ(staying->particleCount(), 0u);
  frames(10);  // the game goes on
}

TEST_F(ParticleTest, StopAndResetSystem) {
  ParticleSystem* ps = emitter(still(60, 100));
  frames(30);
  size_t before = ps->particleCount();
  ps->stopSystem();
  frames(30);
  EXPECT_EQ(ps->particleCount(), before);  // the living ones go on, no new ones
  ps->resetSystem();
  EXPECT_EQ(ps->particleCount(), 0u);
  EXPECT_TRUE(ps->isActive());
  frames(30);
  EXPECT_EQ(ps->particleCount(), 30u);
}

TEST_F(ParticleTest, FreeParticlesStayBehindRelativeOnesFollow) {
  for (auto type : {eng::ParticlePositionType::Free, eng::ParticlePositionType::Relative}) {
    ParticleSystem* ps = emitter(still(20, 100), {100, 100});
    ps->setPositionType(type);
    frames(30);
    ps->setPosition(300, 150);
    auto quads = drawn(ps);
    ASSERT_FALSE(quads.empty());
    eng::Vec2 expected = type == eng::ParticlePositionType::Free ? eng::Vec2{100, 100} : eng::Vec2{300, 150};
    for (const auto& q : quads) {
      EXPECT_NEAR(centre(q).x, expected.x, 1e-3);
      EXPECT_NEAR(centre(q).y, expected.y, 1e-3);
    }
    ps->removeFromParent();
  }
}

TEST_F(ParticleTest, GravitySpeedAndTangentialAccelerationMoveParticles) {
  struct MoveCase {
    const char* what;
    float speed, angle, tangential;
    eng::Vec2 gravity, posVar;
    eng::Vec2 after1s;  // expected offset from the emitter after 60 frames
    float tolerance;
  };
  const int n = 60;
  const float dt = float(kFrameSeconds);
  // Each frame first changes the velocity, then the position, so after n frames a constant
  // acceleration a has moved a particle by a * dt^2 * n (n + 1) / 2.
  const float fall = 100 * dt * dt * n * (n + 1) / 2;
  std::vector<MoveCase> cases = {
      {"straight up", 100, 90, 0, {0, 0}, {0, 0}, {0, 100}, 0.01f},
      {"to the left", 50, 180, 0, {0, 0}, {0, 0}, {-50, 0}, 0.01f},
      {"falling", 0, 0, 0, {0, -100}, {0, 0}, {0, -fall}, 0.01f},
  };
  for (const MoveCase& m : cases) {
    ParticleConfig c = still(1000, 1);
    c.speed = m.speed;
    c.angle = m.angle;
    c.gravity = m.gravity;
    c.tangentialAccel = m.tangential;
    ParticleSystem* ps = emitter(c, {200, 300});
    frames(n);
    auto quads = drawn(ps);
    ASSERT_EQ(quads.size(), 1u) << m.what;
    EXPECT_NEAR(centre(quads[0]).x - 200, m.after1s.x, m.tolerance) << m.what;
    EXPECT_NEAR(centre(quads[0]).y - 300, m.after1s.y, m.tolerance) << m.what;
    ps->removeFromParent();
  }

  // Off to the right, a positive tangential acceleration turns a particle counter-clockwise (up);
  // a negative radial one pulls it back towards the source, a positive one pushes it out.
  auto quarterSecond = [&](float tangential, float radial) {
    ParticleConfig c = still(1000, 1);
    c.speed = 60;
    c.angle = 0;
    c.tangentialAccel = tangential;
    c.radialAccel = radial;
    ParticleSystem* ps = emitter(c, {200, 300});
    frames(15);
    eng::Vec2 p = centre(drawn(ps)[0]) - eng::Vec2{200, 300};
    ps->removeFromParent();
    return p;
  };
  eng::Vec2 straight = quarterSecond(0, 0);
  EXPECT_NEAR(straight.x, 15, 0.01);
  EXPECT_NEAR(straight.y, 0, 0.01);
  EXPECT_GT(quarterSecond(200, 0).y, 3);
  EXPECT_LT(quarterSecond(-200, 0).y, -3);
  EXPECT_LT(quarterSecond(0, -200).x, straight.x - 3);
  EXPECT_GT(quarterSecond(0, 200).x, straight.x + 3);
}

TEST_F(ParticleTest, SizeAndColourGoFromStartToEndOverTheLife) {
  ParticleConfig c = still(1000, 1, 2);
  c.startSize = 10;
  c.endSize = 30;
  c.startColor = {1, 0, 0, 1};
  c.endColor = {0, 0, 1, 0};
  ParticleSystem* ps = emitter(c);
  frames(60);  // half the life
  auto quads = drawn(ps);
  ASSERT_EQ(quads.size(), 1u);
  eng::Vec2 side = quads[0].corners[1] - quads[0].corners[0];
  EXPECT_NEAR(side.length(), 20, 0.05);
  EXPECT_NEAR(quads[0].color.r, 128, 1);
  EXPECT_EQ(quads[0].color.g, 0);
  EXPECT_NEAR(quads[0].color.b, 128, 1);
  EXPECT_NEAR(quads[0].color.a, 128, 1);

  ps->setOpacity(128);  // the node's opacity scales the particles' alpha
  EXPECT_NEAR(drawn(ps)[0].color.a, 64, 1);
}

TEST_F(ParticleTest, PresetsBlendAsTheyShould) {
  ParticleConfig flower = ParticleConfig::flower();
  flower.texture = "particles/dot.png";
  ParticleConfig fireworks = ParticleConfig::fireworks();
  fireworks.texture = "particles/dot.png";
  emitter(flower);
  emitter(fireworks);
  frames(5);
  RecordingRenderer rec;
  world_.scene()->visit(rec, eng::Affine{}, 255);
  ASSERT_EQ(rec.quads.size(), 2u);
  EXPECT_EQ(rec.quads[0].blend, eng::BlendMode::Additive);
  EXPECT_EQ(rec.quads[1].blend, eng::BlendMode::Normal);
}

TEST_F(ParticleTest, WithoutItsPictureAnEmitterDrawsNothing) {
  ParticleConfig c = still(30, 100);
  c.texture = "particles/none.png";
  ParticleSystem* ps = emitter(c);
  frames(30);
  EXPECT_EQ(ps->particleCount(), 15u);
  EXPECT_TRUE(drawn(ps).empty());
}

TEST_F(ParticleTest, EmittersLeaveTheGamesRandomSequenceAlone) {
  srand48(42);
  long first = lrand48(), second = lrand48();
  srand48(42);
  EXPECT_EQ(lrand48(), first);
  emitter(ParticleConfig::flower());
  frames(60);
  EXPECT_EQ(lrand48(), second);
}

// The world positions and colours of a flower emitter after 1.5 s, as text.
std::string flowerRun() {
  World world;
  world.picture("particles/dot.png", 8, 8);
  ParticleConfig c = ParticleConfig::flower();
  c.texture = "particles/dot.png";
  c.posVar = {20, 10};
  ParticleSystem* ps = ParticleSystem::create(c);
  ps->setPosition(240, 400);
  world.scene()->addChild(ps);
  for (int i = 0; i < 90; ++i) world.engine().stepFrame(kFrameSeconds);
  RecordingRenderer rec;
  world.scene()->visit(rec, eng::Affine{}, 255);
  std::ostringstream out;
  for (auto& d : rec.quads)
    for (auto& q : d.quads)
      out << q.corners[0].x << ',' << q.corners[0].y << ',' << int(q.color.r) << ',' << int(q.color.a) << ';';
  return out.str();
}

// Runs flowerRun in a fresh child process and returns what it printed.
std::string flowerRunInChild() {
  int fds[2];
  if (pipe(fds) != 0) return "<no pipe>";
  fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    std::string text = flowerRun();
    ssize_t written = write(fds[1], text.data(), text.size());
    _exit(written == ssize_t(text.size()) ? 0 : 1);
  }
  close(fds[1]);
  std::string text;
  char buf[4096];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) text.append(buf, size_t(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : "<child failed>";
}

TEST(ParticleRuns, TwoRunsOfTheSameGameGiveTheSameParticles) {
  std::string first = flowerRunInChild(), second = flowerRunInChild();
  ASSERT_GT(first.size(), 100u);
  EXPECT_EQ(first, second);
}

TEST(ParticleRuns, EmittersSideBySideDoNotRepeatEachOther) { EXPECT_NE(flowerRun(), flowerRun()); }

}  // namespace
