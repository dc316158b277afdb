/*
 * Gives each object an id made of a slot and that slot's generation, by which a Ref can tell that
 * its target is gone. Retiring an object raises the generation, so older ids stop matching, and
 * the slot becomes free for the next object.
 */
#include "engine/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// Outlives every runtime, so that a handle from an earlier one stays empty in the next.
struct SlotTable {
  std::vector<std::uint32_t> generations;
  std::vector<std::uint32_t> free;
};

SlotTable& Slots() {
  static SlotTable table;
  return table;
}

}  // namespace

Object::Object() {
  SlotTable& slots = Slots();
  if (slots.free.empty()) {
    slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
    // Generations start at 1 because 0 marks an id that is not set.
    slots.generations.push_back(1);
    // Growing the vector may move its storage, so the pointer that IsAlive reads is renewed.
    ObjectId::generations = slots.generations.data();
  }
  id_ = {slots.free.back(), slots.generations[slots.free.back()]};
  slots.free.pop_back();
}

Object::~Object() { Retire(); }

void Object::Retire() {
  // The destructor calls this again after an early Retire. Freeing the slot twice would give two
  // objects the same id.
  if (!IsAlive()) return;
  SlotTable& slots = Slots();
  ++slots.generations[id_.slot];
  slots.free.push_back(id_.slot);
}

std::string Object::TypeName() const { return ShortTypeName(typeid(*this)); }

std::size_t Object::LiveCount() { return Slots().generations.size() - Slots().free.size(); }

std::string ShortTypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = readable ? readable.get() : type.name();
  if (name.ends_with('*')) name.pop_back();
  // Searching back from the first '<' leaves template arguments alone: "game::Pool<game::Shot>"
  // becomes "Pool<game::Shot>".
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowEmptyRef(const std::type_info& pointerType) {
  throw std::logic_error("followed an empty reference to a " + ShortTypeName(pointerType));
}

}  // namespace engine
