#pragma once

namespace Melvo {

// Tells the publisher where an installation came from. Unless the runtime is provided with one, a stand-in
// logs what it is told.
class AttributionService {
 public:
  static AttributionService& Instance();
  virtual ~AttributionService() = default;

  // While offline it holds its reports back.
  virtual void SetOfflineMode(bool offline) = 0;
};

}  // namespace Melvo
