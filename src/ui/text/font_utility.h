#pragma once

#include <string_view>

#include "app/prelude.h"
#include "data/language_type.h"
#include "engine/graphics/text/font.h"

// The font of each language, from the downloaded font bundle.
namespace MelvoUtility::FontUtility {

inline constexpr std::string_view FONT_RESOUCE_PATH = "Font";

// Changes nothing when the bundle is not cached, or cannot be read.
void LoadFontBundleResource();
bool LoadedDone();

// Null when the bundle lacks it.
FontPtr GetFontResource(LanguageType type);
std::string_view GetFontResourceFilePath(LanguageType type);

}  // namespace MelvoUtility::FontUtility
