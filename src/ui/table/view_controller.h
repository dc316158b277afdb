#pragma once

#include <string>

#include "app/common_behaviour.h"

namespace Melvo {

// The base of table views and of their cells.
class ViewController : public CommonBehaviour {
 public:
  Transform& CachedRectTransform() const { return GetNode().transform; }

  virtual std::string Title() const { return {}; }
  virtual void SetTitle(std::string /*title*/) {}
};

}  // namespace Melvo
