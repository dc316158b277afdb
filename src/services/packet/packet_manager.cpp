/*
 * Keeps one packet per major id and passes subscriptions and received messages on to it. Packets
 * must be added before their subscribers register, because a declaration whose major id has no
 * packet is dropped and not kept for later.
 */
#include "services/packet/packet_manager.h"

namespace Melvo {

PacketManager& PacketManager::Instance() { return Service<PacketManager>(); }

void PacketManager::AddPacket(std::unique_ptr<BasePacket> packet) {
  packet->OnPacketResult.Add(this, &PacketManager::OnBasePacketResult);
  // The major id is read before the move empties the pointer. A packet already stored under that
  // id is destroyed.
  auto& slot = _packetList[packet->Major];
  slot = std::move(packet);
}

void PacketManager::AddNetworkCallback(IPacketCallbackBase& subscriber) {
  for (const auto& [major, minor, method] : subscriber.PacketCallbacks()) {
    if (auto* packet = Find(major)) packet->Subscribe(minor, subscriber, method);
  }
}

void PacketManager::RemoveNetworkCallback(IPacketCallbackBase& subscriber) {
  // The list is asked for again, so an entry missing from it now would stay registered.
  for (const auto& [major, minor, method] : subscriber.PacketCallbacks()) {
    if (auto* packet = Find(major)) packet->Unsubscribe(minor, subscriber, method);
  }
}

void PacketManager::OnRecv(std::uint16_t major, std::uint16_t minor, const std::any& data, bool error) {
  if (auto* packet = Find(major)) packet->MsgProc(minor, data, error);
}

BasePacket* PacketManager::Find(std::uint16_t major) const {
  const auto packet = _packetList.find(major);
  return packet == _packetList.end() ? nullptr : packet->second.get();
}

}  // namespace Melvo
