/*
 * Scrolls lists that reuse their cells and compares the rows a player would see with rows worked
 * out independently. Load gives the list its data, ScrollTo moves the content and lets the list
 * react, Seen reads the visible cells back from their transforms, and Expected computes the same
 * map from lengths, lead and gap without asking the list where a cell is. A mismatch therefore
 * points to the placing or reuse of cells. The last test covers how a drag is shared between
 * nested scroll views.
 */
#include <numeric>

#include "support/controls_test.h"
#include "ui/table/common_scroll_rect.h"
#include "ui/table/table_view_controller.h"

namespace Melvo {
namespace {

using testing::ElementsAre;

struct NumberCell : TableViewCell<int> {
  int shown = -1;
  int refreshes = 0;
  int selection = -1;

  void UpdateContent(const int& row) override { shown = row; }
  void RefreshContent() override { ++refreshes; }
  void SelectContent(int index) override { selection = index; }
  void DisableContent() override { shown = -1; }
};

// Row i holds the number i.
struct NumberList : TableViewController<int> {
  std::function<float(int)> lengthOf = [](int) { return 100.0f; };

  float CellHeightAtIndex(int index) override { return lengthOf(index); }
  float CellWidthAtIndex(int index) override { return lengthOf(index); }

  void Load(int count) {
    _tableData.resize(count);
    std::iota(_tableData.begin(), _tableData.end(), 0);
    UpdateContents();
  }

  std::vector<NumberCell*> Cells() const {
    std::vector<NumberCell*> cells;
    for (const auto& cell : _cells) cells.push_back(static_cast<NumberCell*>(cell.Get()));
    return cells;
  }
};

class TableViewTest : public testing_support::ControlsTest {
 protected:
  // A view of 400 by 400, with a lead of 10 and gaps of 4.
  NumberList& PutList(bool vertical = true) {
    return Put<NumberList>(canvas, {0, 0}, {400, 400}, [=](NumberList& list) {
      auto& scroll = list.GetNode().Add<ScrollView>();
      scroll.vertical = list._isVertical = vertical;
      scroll.horizontal = !vertical;
      // The lead is top in a vertical list and left in a horizontal one; both are 10, so Expected
      // can use one start for either direction.
      list._padding = {.left = 10, .top = 10, .bottom = 20};
      list._cellBase = scroll.AddContent().AddChild("Cell", [](Node& cell) {
        cell.transform.size = {100, 100};
        cell.Add<NumberCell>();
      });
    });
  }

  void ScrollTo(NumberList& list, float distance) {
    // Scrolling forward moves the content up, towards positive y, or left, towards negative x.
    list.CachedScrollRect().content->transform.MoveTo(list._isVertical ? Vec2(0, distance)
                                                                       : Vec2(-distance, 0));
    Frames();
  }

  // The rows that a player sees, each with how far its beginning lies from the view's.
  static std::map<int, float> Seen(const NumberList& list) {
    std::map<int, float> seen;
    for (const NumberCell* cell : list.Cells()) {
      const Node& node = cell->GetNode();
      const Affine toView = list.GetNode().LocalToWorld().Inverse() * node.LocalToWorld();
      const Rect rect{toView(node.LocalRect().min), toView(node.LocalRect().max)};
      // Slightly under 400, so that a cell that merely touches the edge of the view is not
      // counted.
      if (!node.IsActiveSelf() || rect.Intersection(Rect::Around({0, 0}, Vec2(399.9f))).IsEmpty()) continue;
      // The view spans -200 to 200 with y upwards, so a row whose top is at 190 begins at 10.
      // Rounding removes float noise from the transforms.
      seen[cell->shown] = std::round(list._isVertical ? 200 - rect.max.y : rect.min.x + 200);
    }
    return seen;
  }

  static std::map<int, float> Expected(const NumberList& list, int count, float distance) {
    std::map<int, float> rows;
    float start = 10 - distance;
    // The step adds the length of the row being left, since row++ yields the old index. At
    // distance 250, row 2 begins at -32 and row 6 at 384, so rows 2 to 6 are in view.
    for (int row = 0; row < count; start += list.lengthOf(row++) + 4) {
      if (start < 400 && start + list.lengthOf(row) > 0) rows[row] = start;
    }
    return rows;
  }
};

TEST_F(TableViewTest, AFewCellsServeTheWholeList) {
  NumberList& list = PutList();
  list.Load(100);
  EXPECT_EQ(list.CachedScrollRect().content->Size().y, 100 * 100 + 99 * 4 + 10 + 20);
  // Rows begin at 10, 114, 218 and 322, and the fifth at 426 is outside. Once rows are cut at both
  // ends, a fifth cell is needed.
  EXPECT_EQ(list.Cells().size(), 4u);
  for (int step = 0; step <= 540; ++step) {
    // Runs from 0 out to 9990 and back in steps of 37, less than a row, and stays short of the end
    // at 10426 - 400 = 10026.
    const float distance = 37.0f * (270 - std::abs(270 - step));
    ScrollTo(list, distance);
    ASSERT_EQ(Seen(list), Expected(list, 100, distance)) << distance;
  }
  EXPECT_EQ(list.Cells().size(), 5u);
}

TEST_F(TableViewTest, TheRowsInViewAreShownAfterAnyJumpOrChangeOfData) {
  for (const bool vertical : {true, false}) {
    NumberList& list = PutList(vertical);
    // The 20 is tested first, so row 7 is 20 long and not 500; row 0 is 500, longer than the view
    // itself.
    list.lengthOf = [](int row) { return row % 4 == 3 ? 20.0f : row % 7 == 0 ? 500.0f : 120.0f; };
    const Node& content = *list.CachedScrollRect().content;
    for (int round = 0, count = 0; round < 400; ++round) {
      if (round % 3 == 0) {
        list.Load(count = Random().Range(0, 40));
      } else {
        // The bool serves as an index: true picks the height, false the width.
        const float room = std::max(content.Size()[vertical] - 400, 0.0f);
        ScrollTo(list, std::floor(room * Random().Range(0.0f, 1.0f)));
      }
      // Read back from the content, because a load with fewer rows may have to pull the position
      // in.
      const float distance = vertical ? content.transform.position.y : -content.transform.position.x;
      ASSERT_LE(distance, std::max(content.Size()[vertical] - 400, 0.0f));
      ASSERT_EQ(Seen(list), Expected(list, count, distance)) << round;
    }
  }
}

TEST_F(TableViewTest, APositionSetBeforeTheFirstFillHolds) {
  NumberList& list = PutList();
  list.CachedScrollRect().SetVerticalNormalizedPosition(0.5f);
  list.Load(100);
  // Half of the room to scroll: 10026 / 2 = 5013.
  EXPECT_EQ(Seen(list), Expected(list, 100, (10426 - 400) / 2));
  Run(1);
  EXPECT_FLOAT_EQ(list.CachedScrollRect().VerticalNormalizedPosition(), 0.5f);
}

TEST_F(TableViewTest, CellsBeyondTheDataAreDisabledAndLeftAlone) {
  NumberList& list = PutList();
  list.Load(100);
  list.Load(2);
  list.RefreshContent(1);
  list.RefreshContent(3);
  // Selection reaches the active cells even though there is no row 7; the two cells without data
  // keep -1.
  list.SelectContent(7);
  std::vector<std::tuple<bool, int, int, int>> cells;
  for (const NumberCell* cell : list.Cells()) {
    cells.emplace_back(cell->GetNode().IsActiveSelf(), cell->shown, cell->refreshes, cell->selection);
  }
  EXPECT_EQ(cells,
            (decltype(cells){{true, 0, 0, 7}, {true, 1, 1, 7}, {false, -1, 0, -1}, {false, -1, 0, -1}}));
}

TEST_F(TableViewTest, AnEndlessListWrapsBothWays) {
  NumberList& list = PutList();
  list._infinityScroll = true;
  list.CachedScrollRect().movement = ScrollView::Movement::Unrestricted;
  list.Load(10);
  const std::map<int, float> acrossTheSeam{{8, -48}, {9, 56}, {0, 160}, {1, 264}, {2, 368}};
  for (const float laps : {0, 1, -3}) {
    // One lap is 10 * 104 = 1040. At -150, row 0 begins at 10 + 150 = 160 and row 9 one step
    // earlier at 56; whole laps must not change the picture.
    ScrollTo(list, laps * 1040 - 150);
    EXPECT_EQ(Seen(list), acrossTheSeam) << laps;
  }
}

TEST_F(TableViewTest, LayersKeepTheCellsInTheOrderOfTheirRows) {
  NumberList& list = PutList();
  list._useLayer = true;
  list._layerBase =
      list.CachedScrollRect().content->AddChild("Layer", [](Node& layer) { layer.transform.size.y = 100; });
  list.Load(100);
  ScrollTo(list, 250);
  EXPECT_EQ(Seen(list), Expected(list, 100, 250));
  std::vector<int> drawn;
  // Walks the tree, so it sees the order of the nodes and not their positions: a cell reused for a
  // later row has to come after the others.
  canvas.ForEachInTree([&](Node& node) {
    if (const auto* cell = node.Get<NumberCell>(); cell && node.IsActiveSelf()) drawn.push_back(cell->shown);
  });
  EXPECT_THAT(drawn, ElementsAre(2, 3, 4, 5, 6));
}

TEST_F(TableViewTest, ADragAcrossAnInnerListScrollsThePage) {
  auto& page = Put<CommonScrollRect>(canvas, {0, 0}, {600, 600});
  page.AddContent().transform.size.y = 2000;
  page._onBeginDragCallback.Add(Note("begin"));
  page._onEndDragCallback.Add(Note("end"));
  auto& strip = Put<CommonScrollRectEx>(*page.content, {0, 700}, {600, 300});
  strip.horizontal = true;
  strip.vertical = strip.inertia = page.inertia = false;
  strip.AddContent().transform.size.x = 2000;

  Drag(PointOf(strip), {-200, 40});
  Lift();
  // Of the 200 moved, 180 arrive as scroll; with inertia off, the content rests where the finger
  // left it.
  EXPECT_NEAR(strip.content->transform.position.x, -180, 0.1);
  EXPECT_EQ(page.content->transform.position.y, 0);

  // Mostly vertical, so the strip stays put and the page scrolls; this drag alone raises the
  // page's two callbacks.
  Drag(PointOf(strip), {-40, 200});
  Lift();
  EXPECT_NEAR(strip.content->transform.position.x, -180, 0.1);
  EXPECT_NEAR(page.content->transform.position.y, 180, 0.1);
  EXPECT_THAT(recorder.calls, ElementsAre("begin", "end"));
}

}  // namespace
}  // namespace Melvo
