/*
 * Pins down the edge cases of small value helpers: rounding, angles, parsing, byte order, text
 * encodings, resizing, material overrides and animation queries. Each test calls the helpers
 * directly and shares nothing with the others but the engine fixture, which supplies nodes for the
 * renderer test.
 */
#include <glm/gtc/quaternion.hpp>
#include <set>

#include "app/prelude.h"
#include "app/value/animator_extensions.h"
#include "app/value/bit_convert_utility.h"
#include "app/value/color_extension.h"
#include "app/value/encoding_utility.h"
#include "app/value/list_extension.h"
#include "app/value/material_utility.h"
#include "app/value/number_extensions.h"
#include "app/value/parse_utility.h"
#include "app/value/texture_extension.h"
#include "app/value/vector_extensions.h"
#include "engine/assets/bytes.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/skeleton/skeleton_data.h"
#include "support/engine_test.h"

namespace Melvo {
namespace {

using testing::ElementsAre;

using Values = testing_support::EngineTest;

TEST_F(Values, VectorsColoursAndAngles) {
  using namespace VectorExtensions;
  // Components smaller than 0.001 in size become 0, while -0.002 is kept.
  EXPECT_EQ(ZEROe3({0.0005f, -0.002f, 0.00099f}), Vec3(0, -0.002f, 0));
  // The expected value is one float step above 0.2f, so this fixes the rounding of the sum as well
  // as the mean.
  EXPECT_EQ(Average({0.1f, 0.2f, 0.3f}), std::nextafter(0.2f, 1.0f));
  EXPECT_EQ(ColorExtension::SetRGB(kClear, 1, 1, 1), ColorExtension::SetAlpha(kWhite, 0));
  // The second angle is moved by whole turns to lie nearest the first: from 10, 350 is reached as
  // -10. At exactly half a turn the negative side wins.
  EXPECT_EQ(NumberExtensions::closestRot(10, 350), -10);
  EXPECT_EQ(NumberExtensions::closestRot(350, 10), 370);
  EXPECT_EQ(NumberExtensions::closestRot(0, 180), -180);

  // The direction is deliberately not of unit length. Z must land on it while X stays level and Y
  // points upward, which rules out any roll.
  const Vec3 forward(-1, 2, -3);
  const glm::quat look = ToQuaternion(forward);
  EXPECT_NEAR(glm::distance(look * Vec3(0, 0, 1), glm::normalize(forward)), 0, 1e-6);
  EXPECT_NEAR((look * Vec3(1, 0, 0)).y, 0, 1e-6);
  EXPECT_GT((look * Vec3(0, 1, 0)).y, 0);
}

TEST_F(Values, AShuffleReachesEveryOrderAndLosesNothing) {
  std::set<std::string> orders;
  // With six equally likely orders, the chance that 200 rounds miss a given one is (5/6)^200,
  // about 1e-16. The sorted set also exposes a lost or doubled letter.
  for (int i = 0; i < 200; ++i) {
    std::string lanes = "abc";
    ListExtension::Suffle(lanes);
    orders.insert(lanes);
  }
  EXPECT_THAT(orders, ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
}

TEST_F(Values, TextsParseStrictlyOrGiveTheDefault) {
  using ParseUtility::GetValue;
  EXPECT_EQ(GetValue<int>(" +12 "), 12);
  EXPECT_EQ(GetValue<float>("-1.5e1"), -15);
  EXPECT_TRUE(GetValue<bool>("TRUE"));
  // Booleans ignore case, but here a leading space or a digit gives false instead of an exception.
  // Parse below does accept spaces around the word.
  EXPECT_FALSE(GetValue<bool>(" true") || GetValue<bool>("1"));
  // The last text is one more than the largest int.
  for (const char* bad : {"", "abc", "1.5", "+-1", "1 2", "2147483648"}) {
    EXPECT_THROW(GetValue<int>(bad), std::invalid_argument) << bad;
    EXPECT_EQ(ParsingExtensions::Parse(bad, 7), 7) << bad;
  }
  EXPECT_FALSE(ParsingExtensions::Parse(" False ", true));
}

TEST_F(Values, BytesAndEncodings) {
  EXPECT_EQ(BitConvertUtility::ConvertEndian(1), 1 << 24);
  EXPECT_EQ(EncodingUtility::GetString(AsBytes("aé한🎸\xFF")), u"aé한🎸\uFFFD");
  // The two surrogates would form one character if adjacent. Split by a letter, each becomes
  // U+FFFD.
  EXPECT_EQ(EncodingUtility::GetBytes(std::u16string{0xD83C, u'a', 0xDFB8}), ToBytes("\uFFFDa\uFFFD"));
}

TEST_F(Values, ResizingNeverSamplesBeyondTheEdge) {
  using enum TextureExtension::FilterMode;
  Texture source(2, 1);
  source.SetPixels(std::array{kBlack, kWhite});
  const auto reds = [&](float width, TextureExtension::FilterMode filter) {
    const auto resized = TextureExtension::ResizeTexture(source, width, 4, filter);
    std::vector<int> topRow;
    for (int x = 0; x < resized->Width(); ++x) topRow.push_back(resized->GetBitmap().At(x, 0).r);
    return topRow;
  };
  EXPECT_THAT(reds(4, Nearest), ElementsAre(0, 0, 255, 255));
  // Column x samples the source at x * 2 / 4, so 0.5 blends to 128, and 1.5 lies past the last
  // pixel and stays white.
  EXPECT_THAT(reds(4, Biliner), ElementsAre(0, 128, 255, 255));
  EXPECT_THAT(reds(2, Average), ElementsAre(0, 128));
}

TEST_F(Values, ABlockChangesOneRendererAndNotItsMaterial) {
  auto& renderer = NewNode().Add<SpriteRenderer>();
  renderer.propertyBlock.SetFloat("_Kept", 1);
  Material block;
  // The block also takes on what the renderer already held, so setting the colour does not lose
  // _Kept.
  MaterialUtility::SetMaterialValue(&block, &renderer, "_Color", kBlack);
  // Without a block nothing is written: _Kept stays 1, not 2.
  MaterialUtility::SetMaterialValue(nullptr, &renderer, "_Kept", 2.0f);
  EXPECT_EQ(renderer.propertyBlock.color, kBlack);
  EXPECT_EQ(renderer.material.color, kWhite);
  EXPECT_EQ(block.floats.at("_Kept"), 1);
  EXPECT_EQ(renderer.propertyBlock.floats.at("_Kept"), 1);
}

TEST_F(Values, AnAnimatorKnowsWhatEachTrackPlays) {
  auto data = std::make_shared<SkeletonData>();
  data->animations.emplace_back().name = "idle";
  AnimationState animator(data);
  animator.SetAnimation(0, "idle", true);
  EXPECT_TRUE(AnimatorExtensions::IsCurrentState(&animator, 0, "idle"));
  EXPECT_FALSE(AnimatorExtensions::IsCurrentState(&animator, 0, "open"));
  EXPECT_FALSE(AnimatorExtensions::IsCurrentState(&animator, 1, "idle"));
  EXPECT_FALSE(AnimatorExtensions::IsCurrentState(nullptr, 0, "idle"));
}

}  // namespace
}  // namespace Melvo
