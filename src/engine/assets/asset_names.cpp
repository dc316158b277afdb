/*
 * Indexes names twice in lower case, whole and without extension, so that one lookup can answer
 * either form.
 */
#include "engine/assets/asset_names.h"

namespace engine {

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

std::string_view WithoutExtension(std::string_view name) {
  // In "a.b/c" the last match is the slash, so the name stays whole.
  const std::size_t last = name.find_last_of("./");
  return last != std::string_view::npos && name[last] == '.' ? name.substr(0, last) : name;
}

void AssetIndex::Add(std::string_view name, std::size_t entry) {
  std::string lower = LowerCase(name);
  // Goes first, as it reads the string that the next line moves away. A name already present keeps
  // its earlier entry.
  byBareName_.emplace(WithoutExtension(lower), entry);
  byName_.emplace(std::move(lower), entry);
}

std::optional<std::size_t> AssetIndex::Find(std::string_view name) const {
  const std::string lower = LowerCase(name);
  // Whole names take precedence over bare ones.
  for (const auto* names : {&byName_, &byBareName_}) {
    if (const auto found = names->find(lower); found != names->end()) return found->second;
  }
  return std::nullopt;
}

}  // namespace engine
