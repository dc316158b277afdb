#pragma once

#include <vector>

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout.h"
#include "ui/table/row_layout.h"
#include "ui/table/table_view_cell.h"

namespace Melvo {

// All of a table view that does not depend on the type of its rows: it keeps just enough cells for the rows
// in view, and hands a cell that has left the view the row that is coming in.
//
// It shares its node with a ScrollView whose content is as ScrollView::AddContent makes it.
class TableViewBase : public ViewController {
 public:
  bool _isVertical = true;
  // The first row follows the last. The scroll view's movement should then be unrestricted.
  bool _infinityScroll = false;
  // Puts the n-th cell in view under the n-th copy of `_layerBase`.
  bool _useLayer = false;
  Ref<Node> _layerBase;
  Padding _padding;
  float _spacingWidth = 4;
  float _spacingHeight = 4;
  // A child of the content that a template made, with the cell component. It is hidden at the start.
  Link<Node> _cellBase;
  // How far beyond the view rows have cells.
  Padding visibleRectPadding;

  ScrollView& CachedScrollRect() const;
  // Lets the list scroll, from its top, or holds it still.
  void SetRect(bool active);

  // Each tells every cell.
  virtual void InitializeList();
  virtual void RefreshContentList();
  // Tells every cell that shows a row.
  virtual void SelectContent(int selectIndex);

  // After any change to the rows or to their sizes.
  void UpdateContents();

 protected:
  virtual float CellHeightAtIndex(int /*index*/) { return 0; }
  virtual float CellWidthAtIndex(int /*index*/) { return 0; }

  void Start() override;

  bool ShowsRow(const TableViewCellBase& cell) const {
    return cell._dataIndex >= 0 && cell._dataIndex < RowCount();
  }

  // In the order of their rows. They live as long as the table view.
  std::vector<Ref<TableViewCellBase>> _cells;

 private:
  // Distances from the beginning of the content.
  struct Band {
    float start = 0;
    float end = 0;
  };

  virtual int RowCount() const = 0;
  virtual void ShowRow(TableViewCellBase& cell, int index) = 0;

  int MainAxis() const { return _isVertical ? 1 : 0; }
  int CellCount() const { return static_cast<int>(_cells.size()); }
  float CellLength(int index) { return _isVertical ? CellHeightAtIndex(index) : CellWidthAtIndex(index); }
  bool IsInView(int slot) const;

  void UpdateContentSize();
  void UpdateVisibleRect();
  void OnScrollPosChanged(Vec2 scrollPos);
  bool HasLostTheView() const;
  void BindAllFrom(int slot);
  void FillVisibleRectWithCells();
  void CreateCell();
  void UpdateCellForSlot(TableViewCellBase& cell, int slot);
  void ArrangeLayers();

  RowLayout _rows;
  Band _visibleRect;
  int _firstSlot = 0;  // of the first cell; the others follow without a gap
  std::vector<Ref<Node>> _layerList;
};

}  // namespace Melvo
