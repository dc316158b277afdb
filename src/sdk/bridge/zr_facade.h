#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sdk/prelude.h"

namespace Zumorix {

// The running application, which the library is given when it starts.
struct Activity {
  bool operator==(const Activity&) const = default;
};

// The one entry of the publisher's platform library. To use another than the local stand-in, Provide the
// runtime with it before the bridge is first used.
class ZRFacade : public Object {
 public:
  using Value = std::variant<std::monostate, bool, int, std::int64_t, std::string, std::vector<std::string>,
                             std::vector<std::int64_t>, Activity>;
  using Arguments = std::vector<Value>;

  // The key of a message that answers no single call.
  static constexpr std::string_view kMainKey = "main";
  static constexpr char kSeparator = '|';

  // Throws when there is no such method, or the arguments do not suit it.
  virtual Value Call(std::string_view method, const Arguments& arguments) = 0;

  // Raised on the main thread, never inside a call.
  Event<const std::string&> messageSent;  // "key|method|parameter"
  Event<const std::string&> chunkSent;    // "key|method|index|count|piece", counted from 1
};

}  // namespace Zumorix
