#pragma once

#include "app/prelude.h"

// The colours and measures that every screen shares. Lengths are design pixels.
namespace Melvo::kit {

inline constexpr Color kEspresso = Color::Hex(0x241712);
inline constexpr Color kRosewood = Color::Hex(0x4A2A1E);
inline constexpr Color kCream = Color::Hex(0xF6EEE2);
inline constexpr Color kAmber = Color::Hex(0xE29645);
inline constexpr Color kTeal = Color::Hex(0x2F9C95);
inline constexpr Color kLocked = Color::Hex(0xB9B1AA);

// Shades of those: a shadow, a well in a card, and inks that keep their contrast on cream or on wood.
inline constexpr Color kShade = Color::Hex(0x120904);
inline constexpr Color kSand = Color::Hex(0xE9DBC6);
inline constexpr Color kQuietInk = Color::Hex(0x6E5445);
inline constexpr Color kAmberInk = Color::Hex(0x8F4D10);
inline constexpr Color kTealInk = Color::Hex(0x1B6762);
inline constexpr Color kQuietCream = Color::Hex(0xD3C0AB);

inline constexpr float kMargin = 32;
inline constexpr float kContentWidth = 720 - 2 * kMargin;
inline constexpr float kTouchSize = 88;
inline constexpr float kFadeTime = 0.4f;

struct TextStyle {
  float size = 32;
  Color color = kEspresso;
  bool shadow = false;

  constexpr TextStyle In(Color ink) const { return {size, ink, shadow}; }
  // For text that lies on a picture.
  constexpr TextStyle OverScenery(Color ink = kCream) const { return {size, ink, true}; }
};

inline constexpr TextStyle kHeadline{48};
inline constexpr TextStyle kBody{32};
inline constexpr TextStyle kCaption{24, kQuietInk};

// The sorting orders of the canvases, from the back.
inline constexpr int kScreenOrder = 1000;
inline constexpr int kPopupOrder = 2000;
inline constexpr int kFadeOrder = 20000;
inline constexpr int kSystemOrder = 21000;  // the message box and its kind

}  // namespace Melvo::kit
