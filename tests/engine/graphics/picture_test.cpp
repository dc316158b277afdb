/*
 * Renders whole scenes, captures the screen and compares single pixels or counts of pixels with
 * the expected colours. A test builds its nodes, calls Shoot() to fill the picture, and then asks
 * Shows() or Count() about points in design pixels. Each Shoot() replaces the picture, so checks
 * read the latest one.
 */
#include "engine/graphics/graphics_fixture.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/screenshot.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kBackground{0.2f, 0.2f, 0.2f};

class RedToBlue : public MeshEffect {
  void ModifyMesh(Mesh& mesh) override {
    // Only the corners are coloured. The colours between them are blended across the mesh.
    for (MeshVertex& vertex : mesh.Vertices()) vertex.color = vertex.position.x < 0 ? kRed : kBlue;
  }
};

// Draws at three quarters of the design size, as a window does. The pictures are left in build/pictures/.
class PictureTest : public GraphicsTest {
 protected:
  static constexpr float kScale = 0.75f;

  // The canvas member is initialised before this body runs, so it exists before the screen gets
  // its size.
  PictureTest() {
    host.device.screenSize = kDesignSize * kScale;
    NewNode().Add<Camera>().backgroundColor = kBackground;
  }

  void Shoot() {
    Frames();
    picture = CaptureScreen();
    const auto folder = testing_support::BuildDir() / "pictures";
    std::filesystem::create_directories(folder);
    // Asks for the running test, so Shoot() can be called only within one. A second shot in the
    // same test overwrites the first file.
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::ofstream(folder / (name + ".png"), std::ios::binary) << AsText(EncodePng(picture));
  }

  // Points are design pixels from the centre.
  ::testing::AssertionResult Shows(Vec2 point, Color color) const {
    // Turns y over, as bitmap rows count from the top: (-255, 500) becomes (105, 140) and, scaled
    // by 0.75, pixel (78, 105).
    const Int2 at = (kDesignSize / 2.0f + Vec2(point.x, -point.y)) * kScale;
    const Pixel seen = picture.At(at.x, at.y);
    const Pixel wanted = Premultiplied(color);
    // The three differences are added up, so rounding may cost 6 levels in all, not in each
    // channel.
    if (std::abs(seen.r - wanted.r) + std::abs(seen.g - wanted.g) + std::abs(seen.b - wanted.b) <= 6) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << fmt::format("it shows {} {} {}", seen.r, seen.g, seen.b);
  }

  int Count(Rect area, Color color) const {
    int count = 0;
    // A step of 1 / 0.75 design pixels is one screen pixel, so no pixel is counted twice.
    for (float y = area.min.y; y < area.max.y; y += 1 / kScale) {
      for (float x = area.min.x; x < area.max.x; x += 1 / kScale) count += Shows({x, y}, color) ? 1 : 0;
    }
    return count;
  }

  Node& canvas = NewCanvas();
  Bitmap picture;
};

TEST_F(PictureTest, Shapes) {
  // The checks find world sprites at 100 design pixels to the unit: this one around (-240, 500),
  // with a radius of about 32.
  auto& disc = Put<SpriteRenderer>(NewNode(), {-2.4f, 5});
  disc.sprite = LoadSprite("art/disc");
  disc.color = kGreen;
  auto& glow = Put<SpriteRenderer>(NewNode(), {-2, 5});
  glow.sprite = disc.sprite;
  glow.material.color = kRed;
  glow.blend = BlendMode::Additive;
  auto& sparks = Put<ParticleSystem>(NewNode(), {2, -4.5f});
  sparks.sprite = disc.sprite;
  sparks.speed = {1, 3};
  sparks.rate = 120;

  Put<Image>(canvas, {100, 500}, {400, 100}).sprite = LoadSprite("art/frame");
  auto& row = Put<Image>(canvas, {0, 600}, {112, 32});  // a frame in the middle, a frame and a half beside it
  row.sprite = LoadSprite("art/frame");
  row.repeatAcross = true;
  Put<Image>(canvas, {0, 380}, {600, 80}).GetNode().Add<RedToBlue>();
  auto& gauge = Put<Image>(canvas, {0, 280}, {600, 60});
  gauge.sprite = LoadSprite("art/frame");
  gauge.fill = Image::Fill::Horizontal;
  gauge.fillAmount = 0.25f;
  auto& clock = Put<Image>(canvas, {-200, 120}, {300, 160});
  clock.sprite = disc.sprite;
  clock.preserveAspect = true;
  clock.fill = Image::Fill::Radial;
  clock.fillAmount = 0.7f;
  auto& veil = Put<CanvasGroup>(canvas, {200, 120});
  veil.alpha = 0.5f;
  Put<Image>(veil.GetNode());

  Node& list = Put<RectMask>(canvas, {0, -150}, {400, 200}).GetNode();
  // Cells stand 100 apart and are wider than the mask, which spans x from -200 to 200 and y from
  // -250 to -50. It cuts the cell of row 1 along its middle.
  for (int row = -2; row <= 2; ++row) {
    auto& cell = Put<Image>(list, {0, row * 100}, {600, 80});
    cell.color = kBlue;
    Put<Text>(cell.GetNode(), {0, 0}, {300, 80}).SetText(fmt::format("Row {}", 3 - row));
  }
  Run(0.5);
  Shoot();

  EXPECT_TRUE(Shows({-255, 500}, kGreen));
  // Red added to green gives yellow where the discs overlap.
  EXPECT_TRUE(Shows({-220, 500}, {1, 1, 0}));
  EXPECT_TRUE(Shows({-268, 528}, kBackground));
  // The row spans -56 to 56 with whole frames centred on -32, 0 and 32, so 12 and 20 lie in the
  // touching borders of two neighbours and 52 in the half frame.
  for (const float x : {-52.f, -20.f, 12.f, 20.f, 52.f}) EXPECT_TRUE(Shows({x, 600}, kRed)) << x;
  for (const float x : {-32.f, 0.f, 32.f}) EXPECT_TRUE(Shows({x, 600}, kBlue)) << x;
  EXPECT_TRUE(Shows({60, 600}, kBackground));
  // The border keeps its 8 pixels although the image is stretched to 400: from -100 to -92 it is
  // red, then blue.
  EXPECT_TRUE(Shows({-96, 500}, kRed));
  EXPECT_TRUE(Shows({-89, 500}, kBlue));
  // A quarter of the way from -300 to 300, hence a quarter blue.
  EXPECT_TRUE(Shows({-150, 380}, {0.75f, 0, 0.25f}));
  // The gauge ends at -300 + 0.25 * 600 = -150, cut straight through the blue.
  EXPECT_TRUE(Shows({-154, 280}, kBlue));
  EXPECT_TRUE(Shows({-146, 280}, kBackground));
  // Clockwise from the top, the lower left is at 225 / 360 = 0.625, within the 0.7, and the upper
  // left at 0.875, beyond it.
  EXPECT_TRUE(Shows({-230, 90}, kWhite));
  EXPECT_TRUE(Shows({-230, 150}, kBackground));
  // Inside the box of 300 but outside the disc, which keeps its shape and is only 160 wide.
  EXPECT_TRUE(Shows({-100, 120}, kBackground));
  // Half of white over the background: 0.5 + 0.5 * 0.2 = 0.6.
  EXPECT_TRUE(Shows({200, 120}, {0.6f, 0.6f, 0.6f}));
  EXPECT_TRUE(Shows({196, -54}, kBlue));
  EXPECT_TRUE(Shows({204, -54}, kBackground));
  EXPECT_TRUE(Shows({196, -46}, kBackground));
  EXPECT_FALSE(Shows({200, -450}, kBackground));
}

TEST_F(PictureTest, Skeleton) {
  WriteResource("arm.json", R"({"atlas": "art",
      "bones": {"arm": {"sprite": "frame", "size": [200, 40], "offset": [100, 0]},
                "hand": {"parent": "arm", "sprite": "disc", "at": [200, 0], "color": "#00FF00"}},
      "animations": {"raise": {"length": 9, "arm.rotate": "0: 0, 0.5: 90"}}})");
  Restart();
  // The test makes a canvas of its own, since the fixture's nodes were made before the restart.
  // Without the fixture's camera the ground is black.
  NewCanvas().AddChild().Add<SkeletonGraphic>(LoadSkeleton("arm"), "raise");
  Shoot();
  EXPECT_TRUE(Shows({200, 10}, kGreen));

  // The last key is at 0.5 seconds, so after one second the arm still stands at 90 degrees, with
  // the hand above it.
  Run(1);
  Shoot();
  EXPECT_TRUE(Shows({200, 10}, kBlack));
  EXPECT_TRUE(Shows({0, 100}, kBlue));
  EXPECT_TRUE(Shows({0, 200}, kGreen));
}

TEST_F(PictureTest, Texts) {
  const auto label = [&](float y, const char* words) -> Text& {
    auto& text = Put<Text>(canvas, {0, y}, {640, 120});
    text.fontSize = 40;
    text.SetText(words);
    return text;
  };
  label(540, "Touch to play").alignment = Alignment::Left;
  label(420, "기타를 연주하세요").alignment = Alignment::Right;
  Text& chinese = label(300, "");
  Text& outlined = label(160, "Level 12 升級 레벨");
  outlined.fontSize = 64;
  outlined.outline = {kRed, 4};
  outlined.shadow = {kBlack, {0, -6}};
  label(0, "Tiles fall along four lanes; touch them in time and the guitar plays the tune. 0123456789")
      .fontSize = 24;
  // Assigning the whole transform puts the fields not named here back to their defaults, so the
  // position has to be given again.
  label(-140, "Turned and scaled").GetNode().transform = {
      .position = {0, -140, 0}, .scale = Vec3(1.3f), .rotation = {0, 0, 8}};
  Shoot();
  // Glyphs that join an atlas page after its first upload.
  chinese.SetText("点击开始游戏，设置语言。點擊開始遊戲，設定語言。");
  Shoot();

  EXPECT_GT(Count({{-320, 520}, {0, 560}}, kWhite), 500);
  EXPECT_EQ(Count({{0, 520}, {320, 560}}, kWhite), 0);
  EXPECT_GT(Count({{0, 400}, {320, 440}}, kWhite), 500);
  // The line nearly fills the right half, so the area that must be empty stops 20 short of the
  // middle.
  EXPECT_EQ(Count({{-320, 400}, {-20, 440}}, kWhite), 0);
  // The 24 characters of 40 need about 960, more than the 640 of the box, so both its upper and
  // its lower half must hold a line.
  EXPECT_GT(Count({{-320, 300}, {320, 350}}, kWhite), 500);
  EXPECT_GT(Count({{-320, 250}, {320, 300}}, kWhite), 500);
  for (Color coat : {kWhite, kRed, kBlack}) EXPECT_GT(Count({{-320, 110}, {320, 210}}, coat), 500);
}

}  // namespace
}  // namespace engine
