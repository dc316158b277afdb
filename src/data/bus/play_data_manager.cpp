/*
 * Routes subscriptions: a request's major id picks the handler, and its minor id is the entry
 * under which the subscriber is added or removed there.
 */
#include "data/bus/play_data_manager.h"

namespace Melvo {

PlayDataManager& PlayDataManager::Instance() { return Service<PlayDataManager>(); }

BasePlayData* PlayDataManager::GetPlayDataProc(PlayData::Protocol::MAJOR major) {
  if (major == lobby_.Major()) return &lobby_;
  if (major == ingame_.Major()) return &ingame_;
  return nullptr;
}

void PlayDataManager::AddPlayDataCallback(IPlayDataCallbackBase& subscriber) {
  for (const auto& [request, method] : subscriber.PlayDataCallbacks()) {
    // A request whose group has no handler is passed over silently.
    if (auto* handler = GetPlayDataProc(request.Major)) handler->Subscribe(request.Minor, subscriber, method);
  }
}

void PlayDataManager::RemovePlayDataCallback(IPlayDataCallbackBase& subscriber) {
  // Asks for the list again instead of remembering what was added; a list that differed from the
  // first would leave entries registered.
  for (const auto& [request, method] : subscriber.PlayDataCallbacks()) {
    if (auto* handler = GetPlayDataProc(request.Major))
      handler->Unsubscribe(request.Minor, subscriber, method);
  }
}

void IPlayDataCallbackBase::AddPlayDataBaseCallback() {
  PlayDataManager::Instance().AddPlayDataCallback(*this);
}

void IPlayDataCallbackBase::RemovePlayDataBaseCallback() {
  PlayDataManager::Instance().RemovePlayDataCallback(*this);
}

}  // namespace Melvo
