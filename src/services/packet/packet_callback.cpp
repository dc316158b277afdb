/*
 * Registers a component with the packet manager in one lifecycle call and unregisters it in the
 * matching one. The state picks the pair and is read again at removal, so it must not change in
 * between. Custom matches neither pair, which leaves both calls to the owner.
 */
#include "services/packet/packet_callback.h"

#include "services/packet/packet_manager.h"

namespace Melvo {

void IPacketCallbackBase::AddPacketBaseCallback() { PacketManager::Instance().AddNetworkCallback(*this); }

void IPacketCallbackBase::RemovePacketBaseCallback() {
  PacketManager::Instance().RemoveNetworkCallback(*this);
}

void PacketCallbackBase::Awake() {
  if (_state == RegistState::Awake_OnDestroy) AddPacketBaseCallback();
}

void PacketCallbackBase::OnDestroy() {
  if (_state == RegistState::Awake_OnDestroy) RemovePacketBaseCallback();
}

void PacketCallbackBase::OnEnable() {
  if (_state == RegistState::OnEnable_OnDisable) AddPacketBaseCallback();
}

void PacketCallbackBase::OnDisable() {
  if (_state == RegistState::OnEnable_OnDisable) RemovePacketBaseCallback();
}

}  // namespace Melvo
