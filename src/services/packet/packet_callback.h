#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/common_behaviour.h"
#include "services/packet/subscriber_table.h"

namespace Melvo {

class IPacketCallbackBase;

// One message that a subscriber listens to. Without a method, its result arrives in PacketResultCallback;
// with one, that method gets its values.
struct PacketCallbackAttribute {
  std::uint16_t Major = 0;
  std::uint16_t Minor = 0;
  ReceiverMethod<IPacketCallbackBase> method = nullptr;
};

// A subscriber of the game server's messages.
class IPacketCallbackBase : public Subscriber {
 public:
  // The same list every time.
  virtual std::vector<PacketCallbackAttribute> PacketCallbacks() const { return {}; }

  // While false, the subscriber stays registered but gets nothing.
  virtual bool ValidPacketRecvState() const { return true; }
  virtual void PacketResultCallback(std::uint16_t /*major*/, std::uint16_t /*minor*/,
                                    std::int16_t /*result*/) {}

  // Doing either twice is harmless.
  void AddPacketBaseCallback();
  void RemovePacketBaseCallback();
};

// A component that subscribes for as long as it exists or is enabled.
class PacketCallbackBase : public CommonBehaviour, public IPacketCallbackBase {
 public:
  enum class RegistState { Custom = 0, Awake_OnDestroy = 1, OnEnable_OnDisable = 2 };

  RegistState _state = RegistState::Custom;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Melvo
