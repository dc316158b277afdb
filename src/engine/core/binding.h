#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// A value of any enumeration, by its number.
struct EnumArgument {
  int value = 0;
  friend bool operator==(const EnumArgument&, const EnumArgument&) = default;
};

using Argument = std::variant<std::monostate, bool, char, std::int8_t, std::uint8_t, std::int16_t, int,
                              std::int64_t, float, double, std::string, Vec2, EnumArgument, Ref<Object>>;

template <class T>
Argument MakeArgument(T&& value) {
  using Plain = std::remove_cvref_t<T>;
  if constexpr (std::is_enum_v<Plain>) {
    return EnumArgument{static_cast<int>(value)};
  } else if constexpr (std::is_convertible_v<T, std::string_view>) {
    return std::string(value);
  } else if constexpr (std::is_convertible_v<T, Ref<Object>>) {
    return Ref<Object>(value);
  } else {
    return Argument(std::in_place_type<Plain>, value);
  }
}

// One search through a class's handlers. A class lists them like this:
//
//   void Shop::ListHandlers(Handlers& handlers) {
//     handlers.Add("OnClickBuy", &Shop::OnClickBuy);
//   }
//
// The first whose name and parameters match is taken. A parameter is one of Argument's plain types, matched
// exactly, or an enumeration, or a pointer to an Object.
class Handlers {
 public:
  enum class Purpose { Find, Call };

  // Whether `target` has such a handler.
  static bool Search(Purpose purpose, Component& target, std::string_view name,
                     std::span<const Argument> arguments = {});

  template <class Class, class Result, class... Parameters>
  void Add(std::string_view name, Result (Class::*method)(Parameters...)) {
    if (found_ || name != name_ || sizeof...(Parameters) != arguments_.size()) return;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      found_ = (std::holds_alternative<Stored<std::remove_cvref_t<Parameters>>>(arguments_[I]) && ...);
      if (found_ && purpose_ == Purpose::Call) {
        (dynamic_cast<Class&>(target_).*method)(Read<std::remove_cvref_t<Parameters>>(arguments_[I])...);
      }
    }
    (std::index_sequence_for<Parameters...>{});
  }

 private:
  template <class T>
  using Stored = std::conditional_t<std::is_enum_v<T>, EnumArgument,
                                    std::conditional_t<std::is_pointer_v<T>, Ref<Object>, T>>;

  template <class T>
  static T Read(const Argument& argument) {
    const auto& stored = std::get<Stored<T>>(argument);
    if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(stored.value);
    } else if constexpr (std::is_pointer_v<T>) {
      return dynamic_cast<T>(stored.Get());
    } else {
      return stored;
    }
  }

  Handlers(Purpose purpose, Component& target, std::string_view name, std::span<const Argument> arguments)
      : purpose_(purpose), target_(target), name_(name), arguments_(arguments) {}

  Purpose purpose_;
  Component& target_;
  std::string_view name_;
  std::span<const Argument> arguments_;
  bool found_ = false;
};

// A handler of a component, by name, with the arguments to call it with.
struct Binding {
  Ref<Component> target;
  std::string handler;
  std::vector<Argument> arguments;

  bool IsSet() const { return !handler.empty(); }
  bool Resolves() const;
  // False when the target is gone, or lacks the handler; the latter is logged.
  bool Invoke() const;
  // Calls the handler with `value` after the bound arguments if it takes that, and otherwise without.
  bool InvokeWith(const Argument& value) const;
  // "Class.Handler"
  std::string Label() const;
};

Binding BindArguments(Component& target, std::string handler, std::vector<Argument> arguments);

template <class... Args>
Binding Bind(Component& target, std::string handler, Args&&... arguments) {
  return BindArguments(target, std::move(handler), {MakeArgument(std::forward<Args>(arguments))...});
}

// Calls the handler on every component of `node` that has it.
void SendMessage(Node& node, std::string_view handler, std::span<const Argument> arguments = {});

}  // namespace engine
