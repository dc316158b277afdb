#include <array>
#include <memory>
#include <numeric>

#include "bench.h"
#include "engine/graphics/scene_drawing.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "taking_turns.h"
#include "ui/table/table_view_controller.h"

namespace Melvo {
namespace {

constexpr Vec2 kRowSize{650, 140};
constexpr Vec2 kViewSize{720, 1000};

struct Row : TableViewCell<int> {
  Link<Text> title;
  void UpdateContent(const int& row) override { title->SetText(fmt::format("Song {:05}", row)); }
};

struct List : TableViewController<int> {
  float CellHeightAtIndex(int) override { return kRowSize.y; }

  void Load(int rowCount) {
    _tableData.resize(rowCount);
    std::iota(_tableData.begin(), _tableData.end(), 0);
    CachedScrollRect().SetVerticalNormalizedPosition(0.5f);
    UpdateContents();
  }
};

void BuildList(Node& node) {
  node.transform.size = kViewSize;
  node.Add<RectMask>();
  node.Add<List>()._cellBase = node.Add<ScrollView>().AddContent().AddChild("Row", [](Node& row) {
    row.transform.size = kRowSize;
    row.Add<Image>();
    Node& title = row.AddChild();
    title.transform.Stretch();
    row.Add<Row>().title = title.Add<Text>();
  });
}

constexpr int kFramesATurn = 120;

// Each frame of a turn, with its draw list.
using Frames = std::array<double, kFramesATurn>;

// A list of `rowCount` rows, whose view sweeps up and down the middle of it.
class Sweep {
 public:
  explicit Sweep(int rowCount)
      : list_(*Scenes()
                   .ActiveRoot()
                   .AddChild()
                   .Add<Canvas>()
                   .GetNode()
                   .AddChild("List", BuildList)
                   .Get<List>()) {
    list_.Load(rowCount);
    rig_.host.RunFrames();
  }

  Frames Turn() {
    constexpr float kStep = 25;
    Frames frames;
    for (int frame = 0; frame < kFramesATurn; ++frame) {
      const bool onwards = frame < kFramesATurn / 4 || frame >= kFramesATurn * 3 / 4;
      frames[frame] = bench::Milliseconds([&] {
        list_.CachedScrollRect().content->transform.position.y += onwards ? kStep : -kStep;
        rig_.host.RunFrames();
        BuildDrawList(kDesignSize.x, kDesignSize.y);
      });
    }
    return frames;
  }

 private:
  bench::Rig rig_;
  List& list_;
};

double Mean(const Frames& frames) {
  return std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(frames.size());
}

// The slow frames of a turn, where a cost that only some frames pay shows best.
double Slow(const Frames& frames) { return bench::Percentile({frames.begin(), frames.end()}, 99); }

// Both sides' figure, turn by turn.
std::array<std::vector<double>, 2> Each(const std::array<std::vector<Frames>, 2>& sides,
                                        double (*figure)(const Frames&)) {
  std::array<std::vector<double>, 2> figures;
  for (int side = 0; side < 2; ++side)
    std::ranges::transform(sides[side], std::back_inserter(figures[side]), figure);
  return figures;
}

// A cost that grows with the list shows in the mean if it is paid on every frame, and in the slow frames
// too if it falls on a few.
const bench::Benchmark kTableView(
    "table_view",
    {"table_view.frame_20_rows", "table_view.frame_10000_rows", "table_view.10000_rows_to_20",
     "table_view.10000_rows_to_20_p99"},
    [] {
      const auto sides = bench::TakeTurns<Frames>({.pinned = 60}, [](int side) {
                           auto sweep = std::make_shared<Sweep>(side == 0 ? 20 : 10'000);
                           return [sweep] { return sweep->Turn(); };
                         }).pinned;
      const auto means = Each(sides, Mean);
      bench::Report("table_view.frame_20_rows", bench::Median(means[0]), "ms", {});
      bench::Report("table_view.frame_10000_rows", bench::Median(means[1]), "ms", {});
      bench::Report("table_view.10000_rows_to_20", bench::MedianRatio(means), "x", 1.2);
      bench::Report("table_view.10000_rows_to_20_p99", bench::MedianRatio(Each(sides, Slow)), "x", 1.2);
    });

}  // namespace
}  // namespace Melvo
