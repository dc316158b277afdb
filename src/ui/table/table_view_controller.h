#pragma once

#include <concepts>
#include <vector>

#include "ui/table/table_view_base.h"

namespace Melvo {

// A scrolling list of any length. A subclass fills `_tableData`, calls UpdateContents, and gives the rows'
// sizes; its cells are TableViewCell<T>.
template <class T>
class TableViewController : public TableViewBase {
 public:
  // Tells the cells whose row equals `content`. Rows that have no == are told apart by their address.
  virtual void RefreshContent(const T& content) {
    for (std::size_t i = 0; i < _cells.size(); ++i) {
      TableViewCellBase& cell = *_cells[i];
      if (ShowsRow(cell) && IsSame(_tableData[cell._dataIndex], content)) cell.RefreshContent();
    }
  }

 protected:
  std::vector<T> _tableData;

 private:
  static bool IsSame(const T& a, const T& b) {
    if constexpr (std::equality_comparable<T>) {
      return a == b;
    } else {
      return &a == &b;
    }
  }

  int RowCount() const final { return static_cast<int>(_tableData.size()); }
  void ShowRow(TableViewCellBase& cell, int index) final {
    dynamic_cast<TableViewCell<T>&>(cell).UpdateContent(_tableData[index]);
  }
};

}  // namespace Melvo
