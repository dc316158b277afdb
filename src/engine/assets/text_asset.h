#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AssetSource;

// An asset read as UTF-8 text, without its byte-order mark.
struct TextAsset {
  static constexpr bool kFreedWhenUnused = true;
  static std::shared_ptr<TextAsset> Load(AssetSource& source, std::string_view name);

  std::string text;
};

std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace engine
