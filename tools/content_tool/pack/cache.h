#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/assets/hash128.h"

namespace content_tool {

// Everything that a result depends on: the recipe, then each input.
class CacheKey {
 public:
  // A name with a version, such as "atlas 3". Raise the version when the code starts to give other bytes.
  explicit CacheKey(std::string_view recipe) { Add(recipe); }

  CacheKey& Add(engine::ByteView input);
  CacheKey& Add(std::string_view input) { return Add(engine::AsBytes(input)); }

  std::string ToString() const { return hash_.ToString(); }

 private:
  engine::Hash128 hash_;
};

// Keeps the results of costly work between builds. Any number of threads and processes may share its folder.
class Cache {
 public:
  explicit Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The stored result, or else that of `make`, which is stored.
  engine::Bytes Get(const CacheKey& key, const std::function<engine::Bytes()>& make) const;

  // None also for a damaged entry.
  std::optional<engine::Bytes> Find(const CacheKey& key) const;
  void Store(const CacheKey& key, engine::ByteView result) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace content_tool
