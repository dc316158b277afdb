/*
 * Stores each result in a file named by the hash of all that it depends on. A changed input leads
 * to another file, so no entry has to be marked as out of date.
 */
#include "content_tool/pack/cache.h"

#include "content_tool/pack/pack_error.h"
#include "engine/assets/files.h"

namespace content_tool {
namespace {

using engine::Bytes;
using engine::Hash128;

// An entry ends with the hash of what comes before. That takes the place of syncing each one to the disk.
constexpr std::size_t kSealSize = 32;

}  // namespace

CacheKey& CacheKey::Add(engine::ByteView input) {
  // Each input is hashed before it is joined on, so "ab" then "c" differs from "a" then "bc". The
  // order of inputs counts as well.
  hash_ = Hash128::Of(engine::AsBytes(hash_.ToString() + Hash128::Of(input).ToString()));
  return *this;
}

Bytes Cache::Get(const CacheKey& key, const std::function<Bytes()>& make) const {
  if (std::optional<Bytes> stored = Find(key)) return std::move(*stored);
  // If this throws, nothing is stored. Two threads that miss at once both make the result.
  Bytes result = make();
  Store(key, result);
  return result;
}

std::optional<Bytes> Cache::Find(const CacheKey& key) const {
  std::optional<Bytes> entry = engine::ReadFile(folder_ / key.ToString(), engine::kAnySize);
  if (!entry || entry->size() < kSealSize) return std::nullopt;
  const Hash128 seal = Hash128::Parse(engine::AsText(engine::ByteView(*entry).last(kSealSize)));
  // The seal must be read before this cuts it off, and the hash covers only what remains.
  entry->resize(entry->size() - kSealSize);
  if (Hash128::Of(*entry) != seal) return std::nullopt;
  return entry;
}

void Cache::Store(const CacheKey& key, engine::ByteView result) const {
  const std::string entry = std::string(engine::AsText(result)) + Hash128::Of(result).ToString();
  const std::filesystem::path file = folder_ / key.ToString();
  if (const auto error =
          engine::FileReplacer{.sync = false, .manyWriters = true}.Replace(file, engine::AsBytes(entry))) {
    throw PackError(file, error.message());
  }
}

}  // namespace content_tool
