/*
 * Checks what the scene hands to the renderer and to the pointer, without looking at pixels. The
 * tests build nodes and then query the draw items, the batches, the visible graphics or the
 * visible texts, which reflect the nodes as they are at the call. Sibling order, sorting settings,
 * masks, groups and cameras decide what is listed and in which order.
 */
#include "engine/graphics/scene_drawing.h"

#include "engine/graphics/graphics_fixture.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "engine/ui/visible_graphics.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using SceneDrawingTest = GraphicsTest;

TEST_F(SceneDrawingTest, CanvasesAndSpritesShareOneOrder) {
  const auto sprite = [](Node& parent, const char* name, int order, float z = 0) -> SpriteRenderer& {
    auto& renderer = parent.AddChild(name).Add<SpriteRenderer>();
    renderer.sortingOrder = order;
    renderer.GetNode().transform.position.z = z;
    return renderer;
  };
  auto& popupCamera = NewNode().Add<Camera>();
  popupCamera.depth = 1;
  NewCanvas().AddChild("overlay").Add<Image>();
  Node& popup = NewCanvas();
  popup.Get<Canvas>()->camera = popupCamera;
  popup.AddChild("popup").Add<Image>();

  Node& canvas = NewCanvas();
  canvas.Get<Canvas>()->camera = NewNode().Add<Camera>();
  canvas.Get<Canvas>()->sortingOrder = 5;
  auto& nested = canvas.AddChild("nested").Add<Canvas>();
  nested.overrideSorting = true;
  nested.sortingOrder = 7;
  nested.GetNode().Add<Image>();
  canvas.AddChild("panel").Add<Image>().GetNode().AddChild("label").Add<Image>();

  Node& world = NewNode();
  sprite(world, "forward", -9).sortingLayer = SortingLayerId("Forward");
  sprite(world, "near", 6, -1);
  sprite(world, "far", 6, 1);
  sprite(world, "disabled", 0).SetEnabled(false);
  auto& group = Put<SortingGroup>(world);
  group.sortingOrder = 1;
  sprite(group.GetNode(), "mark", 99);
  sprite(group.GetNode(), "tile", 98);

  // Reads the order from back to front as one string of node names.
  const auto drawn = [] {
    std::string names;
    for (const DrawItem& item : CollectDrawItems()) names += item.drawable->GetNode().name + " ";
    return names;
  };
  // The canvas without a camera comes last although it was made first, and the popup follows its
  // camera's depth. Below them the layer outranks the order, so "forward" with -9 is above
  // "nested" with 7. The group enters as 1, whatever the 98 and 99 inside it. Of two sprites with
  // equal order, the one with the greater z is drawn first.
  EXPECT_EQ(drawn(), "tile mark panel label far near nested forward popup overlay ");
  popupCamera.GetNode().SetActive(false);
  nested.overrideSorting = false;
  // Without its override the nested canvas falls back to its place among the siblings, before the
  // panel.
  EXPECT_EQ(drawn(), "tile mark nested panel label far near forward overlay ");
}

TEST_F(SceneDrawingTest, SpritesOfOneAtlasAndPlainRectanglesAreOneDrawCall) {
  Node& canvas = NewCanvas();
  // All the images overlap in the middle, and plain ones alternate with sprites, so the single
  // batch has to keep them in sequence.
  for (int i = 0; i < 1000; ++i) {
    Put<Image>(canvas).sprite = LoadSprite(i % 2 ? "art/disc" : "art/frame");
    Put<Image>(canvas);
  }
  // Its box starts at 1950 while the screen ends at 360, so it must add no batch.
  Put<Text>(canvas, {2000, 0}).SetText("Off the screen");
  EXPECT_EQ(BuildDrawList(720, 1280).Batches().size(), 1u);
}

TEST_F(SceneDrawingTest, PointerSeesMasksGroupsAndTransforms) {
  host.device.screenSize = {360, 640};
  Node& mask = Put<RectMask>(NewCanvas(), {0, 0}, {200, 200}).GetNode();
  auto& group = mask.Add<CanvasGroup>();
  Node& button = Put<Image>(mask, {100, 0}).GetNode();
  // The screen has half the design size, so a design point is halved and counted from the centre
  // (180, 320). The list must hold at least one graphic, the frontmost being first.
  const auto hits = [](Vec2 point) {
    const VisibleGraphic front = VisibleGraphics().at(0);
    return front.CatchesPointer() && front.Contains(Vec2(180, 320) + point / 2.0f);
  };

  // The button covers x from 50 to 150, but the mask ends at 100, so 110 is on the button and
  // still misses.
  EXPECT_TRUE(hits({60, 45}));
  EXPECT_FALSE(hits({40, 0}));
  EXPECT_FALSE(hits({110, 0}));
  // Turned, the button is a diamond reaching 70.7 from its centre. It now covers x = 40, while
  // (60, 45) is 40 + 45 = 85 away along the axes and falls outside.
  button.transform.rotation.z = 45;
  EXPECT_TRUE(hits({40, 0}));
  EXPECT_FALSE(hits({60, 45}));
  group.blocksRaycasts = false;
  EXPECT_FALSE(hits({40, 0}));
  group.blocksRaycasts = true;
  button.transform.scale = Vec3(0);
  EXPECT_FALSE(hits({40, 0}));
}

TEST_F(SceneDrawingTest, ListsOnlyTextsThatCanBeSeen) {
  Node& canvas = NewCanvas();
  Put<Text>(canvas, {0, 0}, {0, 0}).SetText("back");
  Put<Text>(canvas, {900, 0}).SetText("outside");
  Put<Text>(Put<RectMask>(canvas).GetNode(), {0, 200}).SetText("masked");
  auto& faded = Put<CanvasGroup>(canvas);
  faded.alpha = 0;
  Put<Text>(faded.GetNode()).SetText("faded");
  Put<Text>(canvas).SetText("front");
  // Front to back. The text in the box without size is still seen, as its words reach beyond it.
  EXPECT_THAT(VisibleTexts(), ElementsAre("front", "back"));
}

TEST_F(SceneDrawingTest, ParticlesOutliveTheirEmissionButNotTheirNode) {
  auto& sparks = Put<ParticleSystem>(NewNode());
  // The smoke is below the sparks' node and is never played or stopped by itself here.
  auto& smoke = Put<ParticleSystem>(sparks.GetNode());
  sparks.burst = 20;
  sparks.maxParticles = 15;
  sparks.Play();
  Run(0.25);
  // The burst of 20 is cut to the limit of 15.
  EXPECT_EQ(sparks.ParticleCount(), 15);

  sparks.Stop();
  Frames();
  EXPECT_EQ(smoke.ParticleCount(), 2);
  Run(0.5);
  EXPECT_FALSE(sparks.IsPlaying() || smoke.IsPlaying());

  sparks.Play();
  Frames();
  sparks.GetNode().SetActive(false);
  // No frame runs in between, so deactivating the node has to drop the particles at once.
  EXPECT_EQ(sparks.ParticleCount(), 0);
}

}  // namespace
}  // namespace engine
