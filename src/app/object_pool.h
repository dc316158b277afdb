#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <stdexcept>
#include <vector>

#include "app/prelude.h"

namespace Melvo {

template <class T>
class ObjectPool;

class ObjectPoolException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An item with the way back to its pool, which owns the wrapper.
template <class T>
class ObjectPoolWrapper {
 public:
  explicit ObjectPoolWrapper(ObjectPool<T>& parent, T value = {})
      : _parent(parent), _value(std::move(value)) {}

  const T& Value() const { return _value; }
  // Exactly once for each take.
  void Release() { _parent.Release(*this); }

 private:
  ObjectPool<T>& _parent;
  T _value;
};

// A stack of reusable items, usually Refs. What taking, releasing and discarding do is up to the hooks.
template <class T>
class ObjectPool {
 public:
  using Wrapper = ObjectPoolWrapper<T>;
  using CreateFunc = std::function<T()>;
  using ActionFunc = Callback<void(const T&)>;
  using ActionFuncWrapper = Callback<void(Wrapper&)>;

  ActionFunc OnTake;
  ActionFuncWrapper OnTakeWrapper;
  ActionFunc OnRelease;
  ActionFunc OnObjectDestroy;
  Action OnPoolDestroy;
  int InitializeCreateCount = 10;
  int ExpandCreateCount = 10;

  ObjectPool() = default;
  explicit ObjectPool(const std::vector<T>& array)
      : InitializeCreateCount(static_cast<int>(array.size())), initialised_(true) {
    for (const T& item : array) objects.push_back(&wrappers_.emplace_back(*this, item));
  }
  explicit ObjectPool(CreateFunc func, int initCount = 10) : InitializeCreateCount(initCount) {
    SetOnCreate(std::move(func));
  }
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  // The first call fills the pool, so the counts are set before it.
  void SetOnCreate(CreateFunc func) {
    onCreate_ = std::move(func);
    if (!std::exchange(initialised_, true)) CreateObjects(InitializeCreateCount);
  }
  const CreateFunc& OnCreate() const { return onCreate_; }
  // Counts the items that were created onto the stack, so not the one that a growing take hands out.
  int TotalCreated() const { return _createCount; }
  // The idle items; the last is taken next.
  const std::vector<Wrapper*>& Objects() const { return objects; }

  Wrapper& Take() {
    if (!initialised_) throw ObjectPoolException("Not Initialize Pool. Please assign OnCreate Function");
    if (objects.empty()) {
      CreateObjects(ExpandCreateCount - 1);
      PushNew();
    }
    Wrapper& taken = Pop();
    OnTake(taken.Value());
    OnTakeWrapper(taken);
    return taken;
  }

  void Release(Wrapper& obj) {
    OnRelease(obj.Value());
    objects.push_back(&obj);
  }

  // Discards the idle items beyond as many as are out, but keeps the initial count.
  void Reset() {
    const int keep = std::max(_createCount - IdleCount(), InitializeCreateCount);
    while (IdleCount() > keep) OnObjectDestroy(Pop().Value());
  }

  void Dispose() {
    for (int i = IdleCount(); i-- > 0;) OnObjectDestroy(objects[i]->Value());
    OnPoolDestroy();
  }

 private:
  int IdleCount() const { return static_cast<int>(objects.size()); }

  void CreateObjects(int count) {
    if (!onCreate_) throw ObjectPoolException("Not Support Create More Objects");
    _createCount += count;
    for (int i = 0; i < count; ++i) PushNew();
  }

  void PushNew() { objects.push_back(&wrappers_.emplace_back(*this, onCreate_())); }

  Wrapper& Pop() {
    Wrapper& top = *objects.back();
    objects.pop_back();
    return top;
  }

  CreateFunc onCreate_;
  std::deque<Wrapper> wrappers_;  // never moved: the takers point into it
  std::vector<Wrapper*> objects;
  int _createCount = 0;
  bool initialised_ = false;
};

}  // namespace Melvo
