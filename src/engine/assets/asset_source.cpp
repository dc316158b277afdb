/*
 * Caches decoded assets by type and lower-case name, so that one still in use is shared instead of
 * decoded again. Weak pointers track them; a kept asset also has a strong one, which holds it
 * until ReleaseUnused finds no other owner.
 */
#include "engine/assets/asset_source.h"

#include "engine/assets/asset_names.h"
#include "engine/core/console.h"

namespace engine {

std::shared_ptr<void> AssetSource::LoadOnce(std::type_index type, std::string_view name, Decoder decode,
                                            bool keep) {
  std::pair key(type, LowerCase(name));
  if (const auto found = loaded_.find(key); found != loaded_.end()) {
    if (auto asset = found->second.asset.lock()) return asset;
  }

  std::shared_ptr<void> asset;
  try {
    asset = decode(*this, name);
  } catch (const std::exception& damage) {
    console::Error("The asset {} is damaged: {}", name, damage.what());
  }
  // A failed decode stores nothing, so the next request tries again.
  if (asset) loaded_[std::move(key)] = {.asset = asset, .kept = keep ? asset : nullptr};
  return asset;
}

void AssetSource::ReleaseUnused() {
  // Repeats until a pass releases nothing, as a freed asset may have held the last outside
  // reference to one already passed.
  for (bool released = true; released;) {
    released = false;
    for (auto entry = loaded_.begin(); entry != loaded_.end();) {
      std::shared_ptr<void>& kept = entry->second.kept;
      if (kept && kept.use_count() == 1) {
        kept.reset();
        released = true;
      }
      entry = entry->second.asset.expired() ? loaded_.erase(entry) : std::next(entry);
    }
  }
}

}  // namespace engine
