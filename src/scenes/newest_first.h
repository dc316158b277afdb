#pragma once

#include <vector>

#include "app/prelude.h"

namespace Melvo {

// Objects that implement T, each once and the newest first. Others are ignored, and destroyed ones drop out.
template <class T>
class NewestFirst {
 public:
  void Add(Object& object) {
    T* item = dynamic_cast<T*>(&object);
    DropDestroyed();
    if (item && std::ranges::count(items_, item, &Ref<T>::Get) == 0)
      items_.emplace(items_.begin(), item, object);
  }

  void Remove(const Object& object) {
    std::erase_if(items_, [&](const Ref<T>& item) { return item.Id() == object.Id(); });
  }

  // Makes a listed object the newest again.
  void Raise(const Object& object) {
    const auto listed = std::ranges::find(items_, object.Id(), &Ref<T>::Id);
    if (listed != items_.end()) std::rotate(items_.begin(), listed, listed + 1);
  }

  void Clear() { items_.clear(); }

  // A copy, so that the items may leave the list while it is walked.
  std::vector<Ref<T>> Items() {
    DropDestroyed();
    return items_;
  }

 private:
  void DropDestroyed() {
    std::erase_if(items_, [](const Ref<T>& item) { return !item; });
  }

  std::vector<Ref<T>> items_;
};

}  // namespace Melvo
