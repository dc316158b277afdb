#pragma once

namespace Melvo {

// Something that slides into a scene. While it is in, the scene lists it, and can send all such out at once.
class IAppearDisappearObject {
 public:
  virtual ~IAppearDisappearObject() = default;

  virtual float DurationTime() const = 0;
  virtual void AddInterface() = 0;
  virtual void RemoveInterface() = 0;
  virtual void DisAppear(bool isUnconditional) = 0;
};

}  // namespace Melvo
