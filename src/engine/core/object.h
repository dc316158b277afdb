#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace engine {

// Names one object for ever: an id is never given out twice. The default id names nothing.
struct ObjectId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  bool IsSet() const { return generation != 0; }
  bool IsAlive() const { return IsSet() && generations[slot] == generation; }
  std::uint64_t Key() const { return std::uint64_t{generation} << 32 | slot; }

  friend auto operator<=>(const ObjectId&, const ObjectId&) = default;

  // The current generation of every slot, kept by Object. Main thread only.
  static inline const std::uint32_t* generations = nullptr;
};

// Anything that a Ref can point to and that can own a callback.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return id_; }
  bool IsAlive() const { return id_.IsAlive(); }
  // The name of the object's class, without namespaces.
  std::string TypeName() const;

  static std::size_t LiveCount();

 protected:
  // Empties every Ref to this object, ahead of its memory being freed.
  void Retire();

 private:
  ObjectId id_;
};

std::string ShortTypeName(const std::type_info& type);

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

// A handle that reads as null once its target is destroyed. Following an empty one throws.
// T may be an interface, as long as the handle is made from an Object that implements it.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target)
      : target_(target), id_(target ? target->Id() : ObjectId{}) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : target_(other.Get()), id_(other.Id()) {}

  // For a target that lives exactly as long as `keeper`.
  Ref(T* target, const Object& keeper) : target_(target), id_(keeper.Id()) {}

  T* Get() const { return id_.IsAlive() ? target_ : nullptr; }
  const ObjectId& Id() const { return id_; }

  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) ThrowEmptyRef(typeid(T*));
    return *target;
  }

 private:
  T* target_ = nullptr;
  ObjectId id_;
};

void NoteLink(const ObjectId& link, const std::type_info& pointerType);

// A component's Ref that its template must set. TemplateAudit finds those that were forgotten.
template <class T>
class Link : public Ref<T> {
 public:
  Link() { NoteLink(this->Id(), typeid(T*)); }
  using Ref<T>::Ref;

  template <class Source>
  requires std::constructible_from<Ref<T>, Source> Link& operator=(Source&& source) {
    Ref<T>::operator=(Ref<T>(static_cast<Source&&>(source)));
    return *this;
  }
};

}  // namespace engine
