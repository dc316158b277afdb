/*
 * Loads a skeleton together with its sprites, and answers questions about its animations by name
 * and by pair. Load parses the text first, which leaves one empty sprite slot for each name, and
 * then fills the slots. Mix times are keyed by the addresses of elements of `animations`, so that
 * vector must not grow or be replaced once SetMix has been called.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>

#include "engine/assets/asset_source.h"
#include "engine/assets/resources.h"
#include "engine/core/console.h"
#include "engine/graphics/sprite.h"

namespace engine {

std::shared_ptr<SkeletonData> SkeletonData::Load(AssetSource& source, std::string_view name) {
  const auto bytes = source.Read(name);
  if (!bytes) return nullptr;
  auto data = std::make_shared<SkeletonData>(Parse(AsText(*bytes)));
  data->assetName = name;
  // The asset's own source is asked first, and LoadSprite only for what it lacks.
  std::ranges::transform(data->spriteNames, data->sprites.begin(), [&](const std::string& spriteName) {
    const SpritePtr own = source.Load<Sprite>(spriteName);
    return own ? own : LoadSprite(spriteName);
  });
  return data;
}

const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view name) const {
  const auto found = std::ranges::find(animations, name, &SkeletonAnimation::name);
  return found == animations.end() ? nullptr : &*found;
}

const SkeletonAnimation* SkeletonData::RequireAnimation(std::string_view name) const {
  const SkeletonAnimation* animation = FindAnimation(name);
  if (!animation) console::Error("the skeleton \"{}\" has no animation \"{}\"", assetName, name);
  return animation;
}

void SkeletonData::SetMix(std::string_view from, std::string_view to, float seconds) {
  const std::pair pair(RequireAnimation(from), RequireAnimation(to));
  // The pair is ordered: a mix from A to B says nothing about B to A. Setting it again replaces
  // the time.
  if (pair.first && pair.second) mixes_[pair] = seconds;
}

float SkeletonData::Mix(const SkeletonAnimation* from, const SkeletonAnimation* to) const {
  const auto found = mixes_.find({from, to});
  return found == mixes_.end() ? 0 : found->second;
}

std::shared_ptr<SkeletonData> LoadSkeleton(std::string_view name) {
  auto data = Resources().Load<SkeletonData>(name);
  if (!data) console::Error("there is no skeleton \"{}\"", name);
  return data;
}

}  // namespace engine
