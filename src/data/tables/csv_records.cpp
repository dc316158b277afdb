/*
 * Picks a song's texts by the player's language, and turns a theme's percent positions and 0 to
 * 255 colours into gradient keys from 0 to 1.
 */
#include "data/tables/csv_records.h"

#include "data/rules/language_utility.h"

namespace Melvo {

const std::string& MusicInfoCSVData::Title() const {
  return LanguageUtility::IsKorean() ? _titleKorean : _titleEnglish;
}

const std::string& MusicInfoCSVData::Artist() const {
  return LanguageUtility::IsKorean() ? _artistKorean : _artistEnglish;
}

std::vector<MusicThemaInfoCSVData::StepColorInfo> MusicThemaInfoCSVData::StepColorInfos() const {
  constexpr float kPercent = 0.01f;
  std::vector<StepColorInfo> steps;
  for (const auto& colors : _gradientColor) {
    auto& keys = steps.emplace_back().colorKeys;
    for (std::size_t key = 0; key < _gradientPos.size(); ++key) {
      // With five positions, the fifth has no colour column and gets the transparent key.
      const Color color = key < colors.size() ? ConvertToColor(colors[key]) : Color{0, 0, 0, 0};
      keys.push_back({_gradientPos[key] * kPercent, color});
    }
  }
  return steps;
}

Color MusicThemaInfoCSVData::ConvertToColor(std::span<const int> data) {
  if (data.size() < 3) return {0, 0, 0, 1};
  const auto channel = [data](std::size_t i) {
    // A missing alpha counts as 1, so 255, 51, 0 gives an opaque 1, 0.2, 0.
    return i < data.size() ? static_cast<float>(data[i]) / 255 : 1;
  };
  return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace Melvo
