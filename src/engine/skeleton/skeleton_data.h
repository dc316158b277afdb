#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/skeleton/animation.h"

namespace engine {

class AssetSource;
struct Sprite;

struct Bone {
  std::string name;
  std::optional<std::size_t> parent;
  BonePose rest;
  Vec2 offset{0, 0};         // of the sprite's centre
  std::optional<Vec2> size;  // none: the sprite's own
  bool additive = false;
};

// A skeleton asset, shared by all graphics that show it. docs/skeletons.md describes its file.
class SkeletonData {
 public:
  // Reads a file's text without looking its sprites up, which makes it the way to check a file.
  // Throws std::runtime_error, saying what is wrong and where.
  static SkeletonData Parse(std::string_view json);
  // Null when there is no such asset. A missing sprite is logged, and its slots stay empty.
  static std::shared_ptr<SkeletonData> Load(AssetSource& source, std::string_view name);

  const SkeletonAnimation* FindAnimation(std::string_view name) const;

  // The mix time that `to` starts with when it follows `from`; 0 unless set. Unknown names are logged.
  void SetMix(std::string_view from, std::string_view to, float seconds);
  float Mix(const SkeletonAnimation* from, const SkeletonAnimation* to) const;

  // As FindAnimation, for callers that count on the animation: a missing one is logged as an error.
  const SkeletonAnimation* RequireAnimation(std::string_view name) const;

  std::string assetName;
  std::vector<Bone> bones;                // in drawing order
  std::vector<std::size_t> parentsFirst;  // every bone, each after its parent
  std::vector<SkeletonAnimation> animations;
  std::vector<std::string> spriteNames;          // whole names, each once
  std::vector<std::shared_ptr<Sprite>> sprites;  // one for each name; null until loaded

 private:
  std::map<std::pair<const SkeletonAnimation*, const SkeletonAnimation*>, float> mixes_;
};

// A skeleton of the built-in resources, like "skeletons/title". A missing one is an error on the console, and
// null.
std::shared_ptr<SkeletonData> LoadSkeleton(std::string_view name);

}  // namespace engine
