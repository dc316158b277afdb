#pragma once

#include <filesystem>
#include <string>

namespace Melvo {

// The platform's share sheet. Unless the runtime is provided with one, a stand-in logs what it is given.
class ShareSheet {
 public:
  static ShareSheet& Instance();
  virtual ~ShareSheet() = default;

  // Either may be empty.
  virtual void Open(const std::string& text, const std::filesystem::path& file) = 0;
};

}  // namespace Melvo
