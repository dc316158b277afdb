/*
 * Parses skeletons from JSON text, plays their animations and checks the bone poses, the drawn
 * mesh and the complaints about bad input. The fixture parses kArm, hands it to a SkeletonGraphic
 * and steers that graphic's AnimationState; Run moves time on, after which Hand() and Elbow() read
 * the pose. The SkeletonFile tests parse their own text without the fixture.
 */
#include <fstream>

#include "engine/skeleton/skeleton_graphic.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using enum BonePose::Channel;

constexpr float kClose = 1e-3f;
// The hand stands before its parent, so the parser cannot count on parents coming first. Bones
// keep the order of the file, which makes hand pose 0 and elbow pose 1.
constexpr std::string_view kArm = R"({
  "atlas": "arm",
  "bones": {
    "hand": {"parent": "elbow", "at": [100, 0], "sprite": "open", "size": [20, 10], "color": "#FF0000"},
    "elbow": {"at": [0, 50], "scale": 2, "alpha": 0.5}
  },
  "animations": {
    "raise": {"elbow.rotate": "0: 0, 1: 90", "hand.sprite": "0: open, 0.5: other/fist, 2: -"},
    "slide": {"elbow.move": "0: 0 0, 1: 40 20 inQuad", "elbow.scale": "0: 1, 1: 3 step"},
    "wave": {"length": 2, "elbow,hand.y+0.5": "0: 0, 1: 10, 2: 0"},
    "still": {"like": "wave", "elbow.y": 7}
  }
})";

class SkeletonTest : public testing_support::EngineTest {
 protected:
  BonePose Hand() { return state.Pose()[0]; }
  BonePose Elbow() { return state.Pose()[1]; }

  std::shared_ptr<SkeletonData> data = std::make_shared<SkeletonData>(SkeletonData::Parse(kArm));
  SkeletonGraphic& graphic = NewNode().Add<SkeletonGraphic>(data);
  AnimationState& state = *graphic.State();
};

TEST_F(SkeletonTest, KeysAreRelativeToTheRestPoseAndTheLastOneHolds) {
  state.SetAnimation(0, "slide", false);
  // Halfway, inQuad gives 0.25, so the move to 40 20 adds 10 and 5 to the rest position 0 50.
  // Scale keys multiply: step keeps 2 * 1 until its key is reached, then gives 2 * 3 = 6.
  Run(0.5);
  EXPECT_NEAR(Elbow()[kX], 10, kClose);
  EXPECT_NEAR(Elbow()[kY], 55, kClose);
  EXPECT_EQ(Elbow()[kScaleY], 2);
  Run(3);
  EXPECT_EQ(Elbow()[kScaleY], 6);
  // With a mix time of 0 the rest pose is back at once, without a Run in between.
  state.SetEmptyAnimation(0, 0);
  EXPECT_EQ(Elbow()[kX], 0);
}

TEST_F(SkeletonTest, AStaggeredLoopWrapsAndLikeTakesItOver) {
  state.SetAnimation(0, "still", true);
  // In wave, which still takes over, hand runs 0.5 seconds behind. At 2.25 it is therefore at
  // 1.75, three quarters of the way from 10 to 0. For elbow.y the fixed 7 replaces wave's keys: 50
  // + 7 = 57.
  Run(2.25);
  EXPECT_NEAR(Hand()[kY], 2.5, kClose);
  EXPECT_EQ(Elbow()[kY], 57);
}

TEST_F(SkeletonTest, TheQueueFollowsOnAndMixesAndHigherTracksLieOnTop) {
  data->SetMix("slide", "raise", 1);
  state.SetAnimation(0, "slide", false);
  state.AddAnimation(0, "raise", true, 0);
  state.SetAnimation(1, "still", true);
  // Here raise began when slide ended at 1 second and is a quarter mixed in: x is 40 * 0.75 = 30,
  // and the rotation of 22.5 reached so far counts for a quarter. Track 1 decides y, whatever
  // track 0 makes of it.
  Run(1.25);
  EXPECT_EQ(graphic.CurrentAnimation(), "raise");
  EXPECT_NEAR(Elbow()[kX], 30, kClose);
  EXPECT_NEAR(Elbow()[kRotation], 22.5 / 4, kClose);
  EXPECT_EQ(Elbow()[kY], 57);

  EXPECT_EQ(state.SetAnimation(0, "dance", true), nullptr);
  EXPECT_TRUE(Logged("no animation \"dance\""));
  EXPECT_EQ(graphic.CurrentAnimation(), "raise");
}

TEST_F(SkeletonTest, DrawsTheSwappedSpriteWhereItsParentsPutIt) {
  EXPECT_THAT(data->spriteNames, testing::ElementsAre("arm/open", "other/fist"));
  data->sprites[1] = std::make_shared<Sprite>();
  state.SetAnimation(0, "raise", false);
  Run(1);
  Mesh mesh;
  graphic.BuildMesh(mesh, {});
  ASSERT_EQ(mesh.Vertices().size(), 4u);
  // Under elbow, hand's 100 0 is scaled to 200 0, turned to 0 200 and moved by 0 50. Its size of
  // 20 by 10 grows to 40 by 20 and lies turned as 20 by 40. The alpha of 0.5 is elbow's as well.
  EXPECT_LT(glm::distance(mesh.Bounds().Center(), Vec2(0, 250)), 0.1);
  EXPECT_LT(glm::distance(mesh.Bounds().Size(), Vec2(20, 40)), 0.1);
  EXPECT_EQ(mesh.Vertices()[0].color, (Color{1, 0, 0, 0.5f}));
}

TEST(SkeletonFile, MistakesAreNamed) {
  const auto animated = [](std::string timeline) {
    return R"({"bones": {"a": {}}, "animations": {"go": {)" + timeline + "}}}";
  };
  // The 100,000 brackets make sure that deep nesting ends in an error and not in a stack overflow.
  const std::pair<std::string, std::string> cases[] = {
      {"[]", "not an object"},
      {std::string(100'000, '['), "too deeply"},
      {R"({"bones": {"a": {"parent": "b"}, "b": {"parent": "a"}}})", "circle"},
      {R"({"bones": {"a": {"colour": "#FFFFFF"}}})", "a: unknown key"},
      {animated(R"("b.x": 1)"), "go: b.x: unknown bone"},
      {animated(R"("a.z": 1)"), "unknown property"},
      {animated(R"("a.x": "1: 0, 0: 1")"), "out of order"},
      {animated(R"("a.x": "0: 0, 1: 1 fast")"), "unknown easing"},
      {animated(R"("a.x": "nan")"), "not a number"},
      {animated(R"("a.x": "")"), "no keys"},
  };
  for (const auto& [text, complaint] : cases) {
    EXPECT_THAT([&] { SkeletonData::Parse(text); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(complaint)));
  }
}

TEST(SkeletonFile, AnyDamagedByteGivesAnErrorOrASkeletonThatPlays) {
  int refused = 0;
  for (std::size_t place = 0; place < kArm.size(); ++place) {
    for (const char damage : {',', ' ', '-', '\xFF'}) {
      std::string text(kArm);
      // The new byte may equal the old one, so some rounds play the file unchanged.
      text[place] = damage;
      try {
        const auto data = std::make_shared<SkeletonData>(SkeletonData::Parse(text));
        AnimationState state(data);
        for (const SkeletonAnimation& animation : data->animations) {
          state.SetAnimation(0, animation.name, true);
          state.Update(0.7f);
          // This channel is an index into sprites, so no damage may push it past the end.
          ASSERT_LT(state.Pose()[0][kSprite], static_cast<float>(data->sprites.size()));
        }
      } catch (const std::runtime_error&) {
        ++refused;
      }
    }
  }
  EXPECT_GT(refused, 0);
}

TEST(SkeletonFile, TheExampleInTheGuideIsValid) {
  std::ifstream file(testing_support::SourceDir() / "docs/skeletons.md");
  const std::string guide(std::istreambuf_iterator<char>(file), {});
  const auto start = guide.find('{');
  // Cuts from the guide's first brace to the next code fence, so no brace may come before the
  // example.
  const SkeletonData example = SkeletonData::Parse(guide.substr(start, guide.find("```", start) - start));
  EXPECT_EQ(example.FindAnimation("dim")->duration, 4);
}

}  // namespace
}  // namespace engine
