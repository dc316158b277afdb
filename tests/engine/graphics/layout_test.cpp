/*
 * Checks the sizes and places that canvases, rows and columns give to their nodes. The tests
 * change a setting, let a frame or one rebuild apply it, and compare with positions measured from
 * the parent's centre, y upwards.
 */
#include "engine/ui/layout.h"

#include "engine/graphics/graphics_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

using LayoutTest = GraphicsTest;

TEST_F(LayoutTest, CanvasAlwaysHoldsTheDesignArea) {
  auto& camera = NewNode().Add<Camera>();
  camera.orthographicSize = 10;
  camera.GetNode().transform.MoveTo({3, 4});
  Node& canvas = NewCanvas();

  // The smaller of the two ratios to 720 by 1280 sets the scale. For 640 by 640 they are 0.89 and
  // 0.5, so the canvas is 640 / 0.5 = 1280 each way.
  const struct {
    Int2 screen;
    Vec2 size;
  } kCases[] = {{{1080, 1920}, {720, 1280}}, {{1080, 2340}, {720, 1560}}, {{640, 640}, {1280, 1280}}};
  for (Camera* onCamera : {&camera, static_cast<Camera*>(nullptr)}) {
    canvas.Get<Canvas>()->camera = onCamera;
    for (const auto& [screen, size] : kCases) {
      host.device.screenSize = screen;
      Frames();
      EXPECT_EQ(canvas.Size(), size);
      EXPECT_LT(glm::distance(ScreenToLocal(canvas, screen), size / 2.0f), 0.01f);
    }
  }
}

TEST_F(LayoutTest, RowPlacesItsActiveChildren) {
  auto& row = Put<HorizontalLayoutGroup>(NewCanvas(), {0, 0}, {400, 100});
  Node& first = Put<Image>(row.GetNode(), {9, 9}, {40, 20}).GetNode();
  Put<Image>(row.GetNode()).GetNode().SetActive(false);
  Node& ignored = Put<IgnoreLayout>(row.GetNode(), {7, 7}).GetNode();
  Node& last = Put<Image>(row.GetNode(), {9, 9}, {60, 40}).GetNode();
  row.padding = {.left = 20, .top = 10};
  row.spacing = 10;
  const auto expectAt = [&](Vec2 firstAt, Vec2 lastAt) {
    Frames();
    EXPECT_EQ(Vec2(first.LocalPosition()), firstAt);
    EXPECT_EQ(Vec2(last.LocalPosition()), lastAt);
  };

  // Padding leaves x from -180 to 200 and y from -50 to 40. The children take 40 + 10 + 60 = 110,
  // centred on 10, so they start at -45 and the first has its centre at -25.
  expectAt({-25, -5}, {35, -5});
  row.childAlignment = Alignment::TopRight;
  expectAt({110, 30}, {170, 20});
  row.childAlignment = Alignment::Center;
  row.spread = true;
  // The spare 380 - 110 = 270 is shared: each child is centred in a slot 135 wider than itself.
  expectAt({-92.5f, -5}, {102.5f, -5});
  // Each child now gets (380 - 10) / 2 = 185 of the width and all 90 of the height.
  row.childWidth = row.childHeight = LayoutGroup::ChildSize::Stretch;
  expectAt({-87.5f, -5}, {107.5f, -5});
  EXPECT_EQ(last.Size(), Vec2(185, 90));
  EXPECT_EQ(ignored.LocalPosition(), Vec3(7, 7, 0));
}

TEST_F(LayoutTest, FittedColumnGrowsWithItsWrappedTextInOneStep) {
  auto& column = Put<VerticalLayoutGroup>(NewCanvas(), {0, 0}, {120, 0});
  column.childWidth = LayoutGroup::ChildSize::Stretch;
  column.childHeight = LayoutGroup::ChildSize::Preferred;
  column.GetNode().Add<ContentSizeFitter>().fitHeight = true;
  Put<Image>(column.GetNode(), {0, 0}, {10, 50});
  auto& text = Put<Text>(column.GetNode(), {0, 0}, {999, 0});
  text.fontSize = 40;
  text.SetText("one two three");

  // No frame runs here, so this one call must set the text's width to 120 before it measures the
  // height of the three lines that this width makes.
  RebuildLayout(column.GetNode());
  EXPECT_FLOAT_EQ(column.GetNode().Size().y, 50 + 3 * 40 * TextLayout::kLineHeight);
}

}  // namespace
}  // namespace engine
