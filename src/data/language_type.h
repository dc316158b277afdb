#pragma once

namespace Melvo {

// The numbers are stored in the player's options.
enum class LanguageType {
  Korean = 0,
  English = 1,
  Indonesian = 2,
  ChineseSimplified = 3,
  ChineseTraditional = 4,
  Portuguese = 5,
  Spanish = 6,
  Arabic = 7,
  Russian = 8,
  Max = 9,
};

}  // namespace Melvo
