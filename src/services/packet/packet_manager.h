#pragma once

#include <map>
#include <memory>

#include "services/packet/base_packet.h"

namespace Melvo {

// Routes a game server's messages to the packet of their major id. The game has no server and no packets, so
// its table is empty and no result is ever raised.
class PacketManager : public Object {
 public:
  static PacketManager& Instance();

  // Empties the table, and with it every registration.
  void Initialize() { _packetList.clear(); }
  void AddPacket(std::unique_ptr<BasePacket> packet);

  // For everything that the subscriber declares. Major ids without a packet are passed over.
  void AddNetworkCallback(IPacketCallbackBase& subscriber);
  void RemoveNetworkCallback(IPacketCallbackBase& subscriber);

  void OnRecv(std::uint16_t major, std::uint16_t minor, const std::any& data, bool error);

  // The results of all packets.
  PacketResultOrErrorCallback OnPacketResult;

 private:
  void OnBasePacketResult(std::uint16_t major, std::uint16_t minor, std::int16_t result,
                          const std::string& errorMsg) {
    OnPacketResult(major, minor, result, errorMsg);
  }
  BasePacket* Find(std::uint16_t major) const;

  std::map<std::uint16_t, std::unique_ptr<BasePacket>> _packetList;
};

}  // namespace Melvo
