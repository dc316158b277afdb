#pragma once

#include <optional>
#include <string>

#include "app/prelude.h"

namespace Melvo {

// Marks a component's handler as one that an authoring tool may offer as a button.
struct ButtonAttribute {
  explicit ButtonAttribute(std::string method, std::string label = {}, bool onlyInPlay = false)
      : methodName(std::move(method)), labelName(label.empty() ? methodName : label), playOnly(onlyInPlay) {}

  bool ShouldDraw(bool isPlaying) const { return isPlaying || !playOnly; }

  std::optional<Binding> GetMethod(Component& target) const {
    const Binding method{target, methodName};
    return method.Resolves() ? std::optional(method) : std::nullopt;
  }

  std::string methodName;
  std::string labelName;
  bool playOnly;
};

}  // namespace Melvo
