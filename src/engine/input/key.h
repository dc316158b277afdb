#pragma once

namespace engine {

// Letters go by their place on the keyboard, whatever the layout.
// clang-format off
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Back,  // Escape on a desktop
  Enter,
  Backspace,
  Count
};
// clang-format on

}  // namespace engine
