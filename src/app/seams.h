#pragma once

#include <string>
#include <string_view>

#include "app/prelude.h"

namespace Melvo {

// What the lower floors need of the higher ones. The start-up wiring fills it in.
struct Seams {
  static Seams& Instance() { return Service<Seams>(); }

  std::function<std::string(std::string_view key)> localise = [](std::string_view key) {
    return std::string(key);
  };
  // Shows a finished text with one button, which runs `onConfirm`.
  std::function<void(std::string text, Action onConfirm)> showMessage = [](std::string text, Action) {
    console::Warning("{}", text);
  };
};

inline std::string Localise(std::string_view key) { return Seams::Instance().localise(key); }

inline void ShowMessage(std::string text, Action onConfirm = {}) {
  Seams::Instance().showMessage(std::move(text), std::move(onConfirm));
}

}  // namespace Melvo
