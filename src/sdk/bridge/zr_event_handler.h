#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/prelude.h"

namespace Zumorix {

// Who hears the answer to one call. A listener that is missing, or whose owner is gone, is skipped.
struct ZREventHandler {
  using OnListener = Callback<void(const std::string& msg)>;

  ZREventHandler(OnListener success, OnListener fail) : Success(std::move(success)), Fail(std::move(fail)) {}

  OnListener Success;
  OnListener Fail;  // hears every answer whose method name contains "Fail"
};

using OptionalHandler = std::optional<ZREventHandler>;

}  // namespace Zumorix
