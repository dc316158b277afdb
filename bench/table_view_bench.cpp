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

  // The mean cost of a frame and its draw list.
  double FrameMilliseconds() {
    constexpr int kFrames = 120;
    constexpr float kStep = 25;
    return bench::Milliseconds([&] {
             for (int frame = 0; frame < kFrames; ++frame) {
               const bool onwards = frame < kFrames / 4 || frame >= kFrames * 3 / 4;
               list_.CachedScrollRect().content->transform.position.y += onwards ? kStep : -kStep;
               rig_.host.RunFrames();
               BuildDrawList(kDesignSize.x, kDesignSize.y);
             }
           }) /
           kFrames;
  }

 private:
  bench::Rig rig_;
  List& list_;
};

const bench::Benchmark kTableView(
    "table_view", {"table_view.frame_20_rows", "table_view.frame_10000_rows", "table_view.10000_rows_to_20"},
    [] {
      const auto sides = bench::TakeTurns<double>({.pinned = 60}, [](int side) {
                           auto sweep = std::make_shared<Sweep>(side == 0 ? 20 : 10'000);
                           return [sweep] { return sweep->FrameMilliseconds(); };
                         }).pinned;
      bench::Report("table_view.frame_20_rows", bench::Median(sides[0]), "ms", {});
      bench::Report("table_view.frame_10000_rows", bench::Median(sides[1]), "ms", {});
      bench::Report("table_view.10000_rows_to_20", bench::MedianRatio(sides), "x", 1.2);
    });

}  // namespace
}  // namespace Melvo
