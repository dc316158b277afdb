#pragma once

#include <functional>
#include <vector>

namespace Melvo {

// Where the rows of a list lie, as distances from its beginning. Places are counted in slots: a row's slot is
// its index, but a list that wraps has slots without end on both sides.
class RowLayout {
 public:
  void Measure(int rowCount, const std::function<float(int)>& lengthOf, float lead, float spacing,
               bool wraps);

  int RowCount() const { return static_cast<int>(starts_.size()) - 1; }
  // To the end of the last row.
  float Length() const { return RowCount() > 0 ? starts_.back() - spacing_ : starts_.back(); }

  bool Has(int slot) const { return wraps_ || (slot >= 0 && slot < RowCount()); }
  int RowIn(int slot) const;
  // Both for slots that the list has.
  float StartOf(int slot) const;
  float EndOf(int slot) const { return StartOf(slot + 1) - spacing_; }
  // The first slot that ends at or after the distance; failing that, the last.
  int SlotAt(float distance) const;

 private:
  float Period() const { return starts_.back() - starts_.front(); }

  std::vector<float> starts_{0};  // with one more for the row after the last
  float spacing_ = 0;
  bool wraps_ = false;
};

}  // namespace Melvo
