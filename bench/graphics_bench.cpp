/*
 * Measures how a draw list is built for two scenes, one of sprites and one of text. Each scene
 * function fills the active scene of its own rig and then hands over to the shared reporting,
 * which must run while that rig is alive. The budgets ask for no allocations and a single draw
 * call; the build time is for comparison.
 */
#include "bench.h"
#include "engine/graphics/scene_drawing.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace {

using namespace engine;

constexpr int kSprites = 1000;
constexpr int kLabels = 50;
constexpr int kFrames = 200;

const DrawList& Build() { return BuildDrawList(540, 960); }

void ReportBuilding(const std::string& name) {
  // This first build may allocate what later ones reuse; only the second is counted.
  Build();
  const std::size_t before = bench::AllocationCount();
  Build();
  bench::Report(name + ".allocations", bench::AllocationCount() - before, "count", 0);
  bench::Report(name + ".draw_calls", Build().Batches().size(), "count", 1);
  bench::Report(name + ".build", bench::Median(bench::Sample(kFrames, Build)), "ms", std::nullopt);
}

void Sprites() {
  bench::Rig rig;
  const auto page = std::make_shared<Texture>(64, 32);
  const auto half = [&](int x) {
    return std::make_shared<Sprite>(
        Sprite{.texture = page, .uv = UvRect::OfPixels(*page, x, 0, 32, 32), .size = {32, 32}});
  };
  // Both sprites are halves of one texture, x from 0 to 32 and from 32 to 64, so switching between
  // them needs no change of texture.
  const SpritePtr sprites[] = {half(0), half(32)};
  for (int i = 0; i < kSprites; ++i) {
    auto& renderer = Scenes().ActiveRoot().AddChild().Add<SpriteRenderer>();
    renderer.sprite = sprites[i % 2];
    // The random order mixes the two sprites and separates drawing order from the order of
    // creation.
    renderer.sortingOrder = Random().Range(0, 100);
    renderer.GetNode().transform.MoveTo({Random().Range(-3.0f, 3.0f), Random().Range(-6.0f, 6.0f)});
  }
  ReportBuilding("graphics.1000_sprites");
}

void Labels() {
  bench::Rig rig;
  Node& canvas = Scenes().ActiveRoot().AddChild().Add<Canvas>().GetNode();
  // The labels share one canvas and differ in their number, and each mixes Latin, Korean and
  // Chinese characters.
  for (int i = 0; i < kLabels; ++i)
    canvas.AddChild().Add<Text>().SetText(fmt::format("Level {} 레벨 等级", i));
  ReportBuilding("graphics.50_labels");
}

const bench::Benchmark kGraphics("graphics",
                                 {"graphics.1000_sprites.allocations", "graphics.1000_sprites.draw_calls",
                                  "graphics.1000_sprites.build", "graphics.50_labels.allocations",
                                  "graphics.50_labels.draw_calls", "graphics.50_labels.build"},
                                 [] {
                                   Sprites();
                                   Labels();
                                 });

}  // namespace
