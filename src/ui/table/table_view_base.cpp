/*
 * Shows a long list with few cells, copies of _cellBase that are moved to other rows as the
 * content scrolls. Cell i of _cells stands for slot _firstSlot + i, and whatever reorders the
 * cells must keep that true. UpdateContents measures the rows, then the view, and binds every cell
 * anew; scrolling measures only the view and reuses cells that have left it. Both finish in
 * FillVisibleRectWithCells, which closes the gaps at either end.
 */
#include "ui/table/table_view_base.h"

#include <stdexcept>

namespace Melvo {
namespace {

template <class T>
T& Require(const Node& node) {
  T* component = node.Get<T>();
  if (!component)
    throw std::logic_error(fmt::format("\"{}\" has no {}", node.name, ShortTypeName(typeid(T))));
  return *component;
}

}  // namespace

ScrollView& TableViewBase::CachedScrollRect() const { return Require<ScrollView>(GetNode()); }

void TableViewBase::Start() {
  _cellBase->SetActive(false);
  CachedScrollRect().onValueChanged.Add(this, &TableViewBase::OnScrollPosChanged);
}

void TableViewBase::SetRect(bool active) {
  CachedScrollRect().SetEnabled(active);
  if (active) CachedScrollRect().SetVerticalNormalizedPosition(1);
}

void TableViewBase::InitializeList() {
  for (int i = 0; i < CellCount(); ++i) _cells[i]->Initialize();
}

void TableViewBase::RefreshContentList() {
  for (int i = 0; i < CellCount(); ++i) _cells[i]->RefreshContent();
}

void TableViewBase::SelectContent(int selectIndex) {
  for (int i = 0; i < CellCount(); ++i) {
    if (ShowsRow(*_cells[i])) _cells[i]->SelectContent(selectIndex);
  }
}

void TableViewBase::UpdateContents() {
  UpdateContentSize();
  UpdateVisibleRect();
  // While a bound cell is still in view, the cells keep their slots and only their contents are
  // renewed. Without cells the view counts as lost, so the first call starts from the scroll
  // position.
  BindAllFrom(HasLostTheView() ? _rows.SlotAt(_visibleRect.start) : _firstSlot);
  FillVisibleRectWithCells();
}

void TableViewBase::UpdateContentSize() {
  _rows.Measure(
      RowCount(), [this](int index) { return CellLength(index); }, _isVertical ? _padding.top : _padding.left,
      _isVertical ? _spacingHeight : _spacingWidth, _infinityScroll);
  ScrollView& scroll = CachedScrollRect();
  Vec2 size = scroll.content->Size();
  // Length() includes the leading padding but no spacing after the last row, so only the trailing
  // padding is missing.
  size[MainAxis()] = _rows.Length() + (_isVertical ? _padding.bottom : _padding.right);
  scroll.content->SetSize(size);
  scroll.ContentResized();
}

void TableViewBase::UpdateVisibleRect() {
  const Vec3 scrolled = CachedScrollRect().content->transform.position;
  const Vec2 size = GetNode().Size();
  const Padding& margin = visibleRectPadding;
  // The band is measured from the content's beginning, whose x falls as the list scrolls on, hence
  // the minus signs. A vertical view 400 high, scrolled by 150 with margins of 10, covers 140 to
  // 560.
  _visibleRect = _isVertical ? Band{scrolled.y - margin.top, scrolled.y + size.y + margin.bottom}
                             : Band{-scrolled.x - margin.left, -scrolled.x + size.x + margin.right};
}

void TableViewBase::OnScrollPosChanged(Vec2 /*scrollPos*/) {
  UpdateVisibleRect();
  if (HasLostTheView()) {
    // After a jump past all cells they are bound in one go instead of being rotated through every
    // row between. An unchanged slot means they are bound there already.
    if (const int slot = _rows.SlotAt(_visibleRect.start); slot != _firstSlot) BindAllFrom(slot);
  }
  FillVisibleRectWithCells();
}

bool TableViewBase::IsInView(int slot) const {
  // Has() must come first, because the layout gives starts and ends only for slots it has. A row
  // that just touches the band counts as in view.
  return _rows.Has(slot) && _rows.EndOf(slot) >= _visibleRect.start &&
         _rows.StartOf(slot) <= _visibleRect.end;
}

bool TableViewBase::HasLostTheView() const {
  for (int i = 0; i < CellCount(); ++i) {
    if (IsInView(_firstSlot + i)) return false;
  }
  return true;
}

void TableViewBase::BindAllFrom(int slot) {
  _firstSlot = slot;
  for (int i = 0; i < CellCount(); ++i) UpdateCellForSlot(*_cells[i], slot + i);
}

void TableViewBase::FillVisibleRectWithCells() {
  // A list that wraps never shows a row twice.
  const auto mayGrow = [this] { return CellCount() < _rows.RowCount(); };

  // Extends the cells forward. With cells on slots 0 to 4, when slot 5 comes into view and slot 0
  // has left it, the first cell moves to the back and _firstSlot becomes 1; if slot 0 is still
  // visible, a sixth cell is made. Either way the last cell is the one to bind.
  while (IsInView(_firstSlot + CellCount())) {
    if (!_cells.empty() && !IsInView(_firstSlot)) {
      std::ranges::rotate(_cells, _cells.begin() + 1);
      ++_firstSlot;
    } else if (mayGrow()) {
      CreateCell();
    } else {
      break;
    }
    UpdateCellForSlot(*_cells.back(), _firstSlot + CellCount() - 1);
  }

  // The same backward: the last cell is reused if it is out of view, otherwise a new one is
  // appended, and the rotation brings it to the front.
  while (!_cells.empty() && IsInView(_firstSlot - 1)) {
    if (IsInView(_firstSlot + CellCount() - 1)) {
      if (!mayGrow()) break;
      CreateCell();
    }
    std::ranges::rotate(_cells, _cells.end() - 1);
    UpdateCellForSlot(*_cells.front(), --_firstSlot);
  }
  ArrangeLayers();
}

void TableViewBase::CreateCell() {
  Node& node = _cellBase->Copy(*_cellBase->Parent());
  const int axis = MainAxis();
  // Rows are placed from the content's top or left edge.
  node.transform.anchorMin[axis] = node.transform.anchorMax[axis] = _isVertical ? 1 : 0;
  node.transform.position.z = 0;
  node.SetActive(true);
  // Appended at the back, so the caller must still bind the cell to a slot.
  _cells.emplace_back(Require<TableViewCellBase>(node));

  if (!_useLayer || !_layerBase) return;
  Node& layer = _layerBase->Copy(*_layerBase->Parent());
  Vec3 position = layer.LocalPosition();
  position[axis] = -CellLength(0) / 2;
  layer.SetLocalPosition(position);
  _layerList.emplace_back(layer);
}

void TableViewBase::UpdateCellForSlot(TableViewCellBase& cell, int slot) {
  // ShowsRow is given only the cell, so the index has to be set before it is asked.
  const int index = cell._dataIndex = _rows.RowIn(slot);
  if (!_rows.Has(slot) || !ShowsRow(cell)) {
    cell.DisableContent();
    // A hidden cell stays in _cells and keeps its slot, so the order holds and the row's space
    // remains empty.
    cell.GetNode().SetActive(false);
    return;
  }
  cell.GetNode().SetActive(true);
  ShowRow(cell, index);
  if (_isVertical) {
    cell.SetHeight(CellHeightAtIndex(index));
    // Distances grow downward while y grows upward, hence the sign.
    cell.SetTop({cell.Top().x, -_rows.StartOf(slot)});
  } else {
    cell.SetWidth(CellWidthAtIndex(index));
    cell.SetLeft({_rows.StartOf(slot), cell.Left().y});
  }
}

void TableViewBase::ArrangeLayers() {
  // Layers keep their order while the cells rotate, so the cells are assigned again after each
  // fill. CreateCell adds at most one layer per cell, so there is a cell for each layer.
  for (std::size_t i = 0; i < _layerList.size(); ++i) _cells[i]->GetNode().SetParent(_layerList[i]);
}

}  // namespace Melvo
