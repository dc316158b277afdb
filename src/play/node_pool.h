#pragma once

#include "app/object_pool.h"

namespace Melvo {

// Fills a pool with the T of nodes that `build` makes under `parent`. They are active only while they are
// taken. `prepare` sees each new one, also when the pool grows.
template <class T>
void FillNodePool(ObjectPool<Ref<T>>& pool, Node& parent, Template build, int initialCount, int expandCount,
                  Callback<void(T&)> prepare = {}) {
  pool.InitializeCreateCount = initialCount;
  pool.ExpandCreateCount = expandCount;
  pool.OnTake = [](const Ref<T>& item) { item->GetNode().SetActive(true); };
  pool.OnRelease = [](const Ref<T>& item) { item->GetNode().SetActive(false); };
  pool.OnObjectDestroy = [](const Ref<T>& item) { item->GetNode().Destroy(); };
  pool.SetOnCreate([home = Ref<Node>(parent), build = std::move(build), prepare = std::move(prepare)] {
    Node& node = home->AddChild(home->name + "Item", build);
    node.SetActive(false);
    const Ref<T> item = node.Get<T>();
    prepare(*item);
    return item;
  });
}

}  // namespace Melvo
