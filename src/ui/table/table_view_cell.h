#pragma once

#include "ui/table/view_controller.h"

namespace Melvo {

// All of a cell that does not depend on the type of its row.
class TableViewCellBase : public ViewController {
 public:
  // The row that it shows. A cell whose index is outside the data is hidden.
  int _dataIndex = 0;

  virtual void Initialize() {}
  virtual void SelectContent(int /*index*/) {}
  virtual void RefreshContent() {}
  // Just before it is hidden.
  virtual void DisableContent() {}

  float Width() const { return GetNode().Size().x; }
  float Height() const { return GetNode().Size().y; }
  void SetWidth(float width) { GetNode().SetSize({width, Height()}); }
  void SetHeight(float height) { GetNode().SetSize({Width(), height}); }

  // The points of its edges that are in line with its pivot, from its anchors.
  Vec2 Top() const { return Pivot() + ToTop(); }
  Vec2 Bottom() const { return Pivot() + ToBottom(); }
  Vec2 Left() const { return Pivot() + ToLeft(); }
  Vec2 Right() const { return Pivot() + ToRight(); }
  void SetTop(Vec2 point) { CachedRectTransform().MoveTo(point - ToTop()); }
  void SetBottom(Vec2 point) { CachedRectTransform().MoveTo(point - ToBottom()); }
  void SetLeft(Vec2 point) { CachedRectTransform().MoveTo(point - ToLeft()); }
  void SetRight(Vec2 point) { CachedRectTransform().MoveTo(point - ToRight()); }

 private:
  Vec2 Pivot() const { return CachedRectTransform().position; }
  Vec2 ToTop() const { return {0, GetNode().LocalRect().max.y}; }
  Vec2 ToBottom() const { return {0, GetNode().LocalRect().min.y}; }
  Vec2 ToLeft() const { return {GetNode().LocalRect().min.x, 0}; }
  Vec2 ToRight() const { return {GetNode().LocalRect().max.x, 0}; }
};

// Shows one row of a TableViewController<T> at a time.
template <class T>
class TableViewCell : public TableViewCellBase {
 public:
  // Each time it is given a row, which may be the one it had.
  virtual void UpdateContent(const T& /*itemData*/) {}
};

}  // namespace Melvo
