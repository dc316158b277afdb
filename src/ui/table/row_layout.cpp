/*
 * Sums row lengths into a table of starts, then answers which slot lies where by lookup and binary
 * search, which needs starts that never decrease.
 */
#include "ui/table/row_layout.h"

#include <algorithm>
#include <cmath>

namespace Melvo {

void RowLayout::Measure(int rowCount, const std::function<float(int)>& lengthOf, float lead, float spacing,
                        bool wraps) {
  spacing_ = spacing;
  starts_.assign(1, lead);
  // Three rows of 100 with lead 5 and spacing 10 give 5, 115, 225 and 335, a period of 330.
  for (int row = 0; row < rowCount; ++row) starts_.push_back(starts_.back() + lengthOf(row) + spacing);
  // A positive period implies at least one row, so the divisions by either are never by zero.
  wraps_ = wraps && Period() > 0;
}

// The remainder of a negative slot is negative, hence the added count: of three rows, slot -1 is
// row 2, one lap back.
int RowLayout::RowIn(int slot) const { return wraps_ ? (slot % RowCount() + RowCount()) % RowCount() : slot; }

float RowLayout::StartOf(int slot) const {
  const int row = RowIn(slot);
  const int lap = wraps_ ? (slot - row) / RowCount() : 0;
  return starts_[row] + static_cast<float>(lap) * Period();
}

int RowLayout::SlotAt(float distance) const {
  if (RowCount() == 0) return 0;
  const int lap =
      wraps_ ? static_cast<int>(std::floor((distance + spacing_ - starts_.front()) / Period())) : 0;
  const auto followers = starts_.begin() + 1;
  // The last start is left out of the search, so a distance beyond all rows yields the last one.
  const auto found = std::lower_bound(followers, starts_.end() - 1,
                                      distance + spacing_ - static_cast<float>(lap) * Period());
  return lap * RowCount() + static_cast<int>(found - followers);
}

}  // namespace Melvo
