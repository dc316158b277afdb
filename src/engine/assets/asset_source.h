#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/bytes.h"

namespace engine {

// Somewhere assets come from: a bundle, or the built-in resources. Names are paths with '/'; letter case
// does not matter, and the extension may be left out.
//
// An asset type T has `static std::shared_ptr<T> Load(AssetSource&, std::string_view name)`, which answers
// null for a missing asset and throws for a damaged one. The source keeps what it has decoded, unless the
// type declares `static constexpr bool kFreedWhenUnused = true`: then an asset goes with its last user.
class AssetSource {
 public:
  virtual ~AssetSource() = default;

  virtual std::optional<Bytes> Read(std::string_view name) = 0;
  virtual std::vector<std::string> Names() const = 0;

  // The decoded asset, shared by all who ask. Null when it is missing or damaged; damage is logged.
  template <class T>
  std::shared_ptr<T> Load(std::string_view name) {
    const Decoder decode = [](AssetSource& source, std::string_view asset) -> std::shared_ptr<void> {
      return T::Load(source, asset);
    };
    constexpr bool kKeep = !requires { requires T::kFreedWhenUnused; };
    return std::static_pointer_cast<T>(LoadOnce(typeid(T), name, decode, kKeep));
  }

  // Lets go of what it keeps and nobody else holds any longer, and so of what that held of the others.
  void ReleaseUnused();

 protected:
  void ForgetLoaded() { loaded_.clear(); }

 private:
  using Decoder = std::shared_ptr<void> (*)(AssetSource&, std::string_view);

  struct Loaded {
    std::weak_ptr<void> asset;
    std::shared_ptr<void> kept;
  };

  std::shared_ptr<void> LoadOnce(std::type_index type, std::string_view name, Decoder decode, bool keep);

  std::map<std::pair<std::type_index, std::string>, Loaded> loaded_;
};

}  // namespace engine
