#pragma once

#include "app/prelude.h"

// The compiler matches arguments to parameters, and a callback whose owner is gone skips itself.
namespace Melvo::DelegateExtension {

template <class Delegate, class... Args>
void ValidInvoke(Delegate& callback, Args&&... arguments) {
  callback(std::forward<Args>(arguments)...);
}

template <class Signature>
bool IsValid(const Callback<Signature>& callback) {
  return static_cast<bool>(callback);
}

}  // namespace Melvo::DelegateExtension
