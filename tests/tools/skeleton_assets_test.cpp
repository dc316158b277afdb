// The skeletons drawn for the game, as they stand in assets/.

#include <fstream>

#include "engine/skeleton/skeleton_data.h"
#include "support/engine_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Finds skeletons by either of two rules: a name that ends with .skeleton.json in any folder, or
// any .json file directly in a folder called "skeletons". Other JSON files are left out.
std::vector<fs::path> SkeletonFiles() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(testing_support::SourceDir() / "assets")) {
    const std::string name = entry.path().filename().string();
    const bool inSkeletons = entry.path().parent_path().filename() == "skeletons";
    if (name.ends_with(".skeleton.json") || (inSkeletons && name.ends_with(".json"))) {
      files.push_back(entry.path());
    }
  }
  return files;
}

// Starts from the rest pose, so that whatever the animation leaves alone stays at rest.
std::vector<BonePose> PoseAt(const SkeletonData& skeleton, const SkeletonAnimation& animation, float time) {
  std::vector<BonePose> pose;
  for (const Bone& bone : skeleton.bones) pose.push_back(bone.rest);
  animation.Apply(time, pose);
  return pose;
}

// Both poses must come from the same skeleton, as the bones are counted in the first only.
// Differences up to a thousandth are taken for rounding.
bool Differs(const std::vector<BonePose>& a, const std::vector<BonePose>& b) {
  for (std::size_t bone = 0; bone < a.size(); ++bone) {
    for (std::size_t channel = 0; channel < BonePose::kChannelCount; ++channel) {
      if (std::abs(a[bone].values[channel] - b[bone].values[channel]) > 1e-3f) return true;
    }
  }
  return false;
}

// An animation that a screen asks for by name must show something: a pose of its own, or a change.
TEST(SkeletonAssets, EveryAnimationMovesOrHoldsAPoseOfItsOwn) {
  const std::vector<fs::path> files = SkeletonFiles();
  // Without this, a search that found nothing would pass.
  ASSERT_GT(files.size(), 20u);
  for (const fs::path& file : files) {
    std::ifstream in(file);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    const SkeletonData skeleton = SkeletonData::Parse(text);
    std::vector<BonePose> rest;
    for (const Bone& bone : skeleton.bones) rest.push_back(bone.rest);
    for (const SkeletonAnimation& animation : skeleton.animations) {
      // Makes 17 samples with both ends: an animation of 2 seconds is looked at every 0.125
      // seconds. One of no length is sampled at 0 each time, so it passes only by differing from
      // the rest pose.
      constexpr int kSamples = 16;
      bool shows = false;
      for (int i = 0; i <= kSamples && !shows; ++i) {
        const auto pose = PoseAt(skeleton, animation, animation.duration * i / kSamples);
        shows = Differs(pose, rest) || Differs(pose, PoseAt(skeleton, animation, 0));
      }
      EXPECT_TRUE(shows) << file.filename() << ": " << animation.name;
    }
  }
}

}  // namespace
}  // namespace engine
