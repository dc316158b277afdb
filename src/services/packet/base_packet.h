#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>

#include "services/packet/network_utility.h"
#include "services/packet/packet_callback.h"

namespace MelvoUtility {

// (minor, data, isError), answering the result.
using PacketReceiveCallback = std::function<std::int16_t(std::uint16_t, const std::any&, bool)>;
// (major, minor, result, errorMsg)
using PacketResultOrErrorCallback =
    engine::Event<std::uint16_t, std::uint16_t, std::int16_t, const std::string&>;

}  // namespace MelvoUtility

namespace Melvo {

// The handler of one major id. A subclass fills in a path and a receiver for each of its minor ids.
class BasePacket : public SubscriberTable<IPacketCallbackBase> {
 public:
  BasePacket(MelvoUtility::ServerType serverType, std::uint16_t major);
  virtual ~BasePacket() = default;

  // Gives a message to its receiver and reports the result. One without a receiver is dropped.
  void MsgProc(std::uint16_t minor, const std::any& data, bool isError);
  void PacketResultProcess(std::uint16_t minor, std::int16_t result);
  // Empty for a minor id without a path.
  std::string GetMinorPath(std::uint16_t minor) const;

  const MelvoUtility::ServerType ServerType;
  const std::uint16_t Major;
  // Its error text is the message's data, if that is a std::string.
  PacketResultOrErrorCallback OnPacketResult;

 protected:
  std::map<std::uint16_t, std::string> _packetPath;
  std::map<std::uint16_t, PacketReceiveCallback> _packetReceiver;
};

}  // namespace Melvo
