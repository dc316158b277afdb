#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// ASCII letters in lower case, alike in every locale.
std::string LowerCase(std::string_view text);

// "a/b.png" gives "a/b". A dot in a folder's name starts no extension.
std::string_view WithoutExtension(std::string_view name);

// Finds the entries of an asset source by name: in any letter case, with or without the extension.
class AssetIndex {
 public:
  void Add(std::string_view name, std::size_t entry);
  // Of names that differ only in their extension, the one added first answers to the bare name.
  std::optional<std::size_t> Find(std::string_view name) const;

 private:
  std::map<std::string, std::size_t> byName_;
  std::map<std::string, std::size_t> byBareName_;
};

}  // namespace engine
