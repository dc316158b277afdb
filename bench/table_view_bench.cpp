#include <numeric>

#include "bench.h"
#include "engine/graphics/scene_drawing.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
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

// The mean cost of a frame and its draw list, while the view sweeps up and down the middle of the list.
double FrameMilliseconds(int rowCount) {
  constexpr int kSweepFrames = 120;
  constexpr float kStep = 25;
  bench::Rig rig;
  List& list =
      *Scenes().ActiveRoot().AddChild().Add<Canvas>().GetNode().AddChild("List", BuildList).Get<List>();
  list.Load(rowCount);
  rig.host.RunFrames();
  const auto sweep = [&] {
    for (int frame = 0; frame < kSweepFrames; ++frame) {
      const bool onwards = frame < kSweepFrames / 4 || frame >= kSweepFrames * 3 / 4;
      list.CachedScrollRect().content->transform.position.y += onwards ? kStep : -kStep;
      rig.host.RunFrames();
      BuildDrawList(kDesignSize.x, kDesignSize.y);
    }
  };
  return bench::Median(bench::Sample(60, sweep)) / kSweepFrames;
}

const bench::Benchmark kTableView("table_view",
                                  {"table_view.frame_20_rows", "table_view.frame_10000_rows",
                                   "table_view.10000_rows_to_20"},
                                  [] {
                                    const double few = FrameMilliseconds(20);
                                    const double many = FrameMilliseconds(10'000);
                                    bench::Report("table_view.frame_20_rows", few, "ms", {});
                                    bench::Report("table_view.frame_10000_rows", many, "ms", {});
                                    bench::Report("table_view.10000_rows_to_20", many / few, "x", 1.2);
                                  });

}  // namespace
}  // namespace Melvo
