/*
 * Routes a message to the receiver registered for its minor id, then announces the result.
 * Subscribers for that minor id hear of it first, and OnPacketResult follows.
 */
#include "services/packet/base_packet.h"

namespace Melvo {

BasePacket::BasePacket(MelvoUtility::ServerType serverType, std::uint16_t major)
    : SubscriberTable(&IPacketCallbackBase::ValidPacketRecvState), ServerType(serverType), Major(major) {}

void BasePacket::MsgProc(std::uint16_t minor, const std::any& data, bool isError) {
  const auto receiver = _packetReceiver.find(minor);
  if (receiver == _packetReceiver.end()) return;
  const std::int16_t result = receiver->second(minor, data, isError);
  PacketResultProcess(minor, result);
  // The pointer form of any_cast gives null for another type instead of throwing; data holding a
  // number, say, is reported with an empty text.
  const auto* text = std::any_cast<std::string>(&data);
  OnPacketResult(Major, minor, result, text ? *text : std::string());
}

void BasePacket::PacketResultProcess(std::uint16_t minor, std::int16_t result) {
  ForEachResultSubscriber(
      minor, [&](IPacketCallbackBase& subscriber) { subscriber.PacketResultCallback(Major, minor, result); });
}

std::string BasePacket::GetMinorPath(std::uint16_t minor) const {
  const auto path = _packetPath.find(minor);
  return path == _packetPath.end() ? std::string() : path->second;
}

}  // namespace Melvo
