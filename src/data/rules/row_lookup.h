#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

// The two ways to a row. Both answer null when there is none.
namespace Melvo {

// Positions count from 1.
template <class Row>
const Row* RowAtPosition(const std::vector<Row>& rows, int position) {
  return position >= 1 && position <= std::ssize(rows) ? &rows[position - 1] : nullptr;
}

template <class Rows, class Row>
auto* FirstRowWith(Rows& rows, int Row::*column, int value) {
  const auto found = std::ranges::find(rows, value, column);
  return found == rows.end() ? nullptr : &*found;
}

}  // namespace Melvo
