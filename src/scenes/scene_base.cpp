/*
 * Ties a scene's life to the services around it. Awake enters the scene in the registry, Start
 * subscribes to packet results and network changes, and OnDestroy withdraws the scene and its
 * subscriptions and empties its lists. In between, Update polls the back key and hands it to the
 * newest popup or to the quit question, while popups, slide objects and sorting orders come in
 * through the Add methods. The reminders are scheduled anew when the application pauses or quits.
 */
#include "scenes/scene_base.h"

#include <ranges>

#include "app/constant_utility.h"
#include "app/game_manager.h"
#include "app/network_reachability_state.h"
#include "audio/sound_manager.h"
#include "data/rules/language_utility.h"
#include "engine/input/input.h"
#include "scenes/scene_loader.h"
#include "services/attribution_service.h"
#include "services/packet/packet_manager.h"
#include "services/push_utility.h"
#include "ui/dialogs/loading_block.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/message_box_utility.h"

namespace Melvo {
namespace {

constexpr std::chrono::hours kReminderHour{21};
constexpr int kReminderTexts = 3;

}  // namespace

void SceneBase::Awake() {
  // This count only grows: OnDestroy doesn't take it back.
  SceneCtr().UseScene(_sceneType);
  AddInputInterface();
}

void SceneBase::Start() {
  AddPacketCallback();
  AddDeviceNetworkStateCallback();
}

void SceneBase::Update() {
  if (Service<Input>().WasPressed(Key::Back)) CheckEscape();
}

void SceneBase::OnDestroy() {
  RemovePacketCallback();
  RemoveDeviceNetworkStateCallback();
  MessageBoxUtility::MessageBoxClear();
  _popUpList.Clear();
  _appeardisappearList.Clear();
  _sortingLayerAndOrderInfo.clear();
  RemoveInputInterface();
  SoundManager::Instance().ClearBGMSound();
}

void SceneBase::OnApplicationPause(bool paused) {
  if (paused) UpdatePush();
}

void SceneBase::ListHandlers(Handlers& handlers) {
  handlers.Add("AllClosePopUp", &SceneBase::AllClosePopUp);
  handlers.Add("AllDisappearAction", &SceneBase::AllDisappearAction);
}

void SceneBase::AddInputInterface() {
  SceneCtr().AddController(_sceneName, *this);
  SceneCtr().AddScene(*this);
}

void SceneBase::RemoveInputInterface() {
  SceneCtr().RemoveController(_sceneName, *this);
  SceneCtr().RemoveScene(*this);
}

void SceneBase::AddPacketCallback() {
  PacketManager::Instance().OnPacketResult.Add(this, &SceneBase::PacketCallback);
}

void SceneBase::RemovePacketCallback() { PacketManager::Instance().OnPacketResult.Remove(this); }

void SceneBase::AddDeviceNetworkStateCallback() {
  GameManager::NetworkState().StateChangeCallback.Add(this, &SceneBase::DeviceNetworkStateChangeCallback);
}

void SceneBase::RemoveDeviceNetworkStateCallback() {
  GameManager::NetworkState().StateChangeCallback.Remove(this);
}

void SceneBase::CheckEscape() {
  // A key pressed during loading or a transition is dropped, not kept for later.
  if (LoadingBlockUtility::IsLoading() || IsSceneInTransition()) return;
  const auto popups = _popUpList.Items();
  if (popups.empty()) {
    EscapeInput();
  } else {
    popups.front()->ClosePopUp(false);
  }
}

void SceneBase::EscapeInput() {
  MessageBoxUtility::MessageBoxConfirmCancel(LanguageUtility::GetDescription("GAME_QUIT"), application::Quit);
}

void SceneBase::AddPopUp(Object& popupbase) {
  _popUpList.Add(popupbase);
  // Add puts the new popup first, so the box has to be moved to the front again after it. Raise
  // does nothing for a box that isn't on this list.
  if (const MessageBox* box = MessageBox::Instance()) _popUpList.Raise(*box);
}

bool SceneBase::IsNewestPopUp(const Object& popup) {
  const auto popups = _popUpList.Items();
  return !popups.empty() && popups.front().Id() == popup.Id();
}

void SceneBase::AllClosePopUp() {
  for (const Ref<IPopUp>& popup : _popUpList.Items()) {
    // Closing one popup may destroy another that is still in the copy, so each is checked when its
    // turn comes.
    if (popup) popup->ClosePopUp(true);
  }
}

float SceneBase::GetMaxAppearDisappearDurationTime() {
  float longest = 0;
  // Items() has just dropped the destroyed ones, so the pointers need no check here.
  for (const auto& slide : _appeardisappearList.Items()) longest = std::max(longest, slide->DurationTime());
  return longest;
}

void SceneBase::AllDisappearAction() {
  // Raised before the first slide is told to go, so code called from there already sees
  // IsAllDisappear() as true. Nothing lowers it again.
  _allDisappear = true;
  const auto slides = _appeardisappearList.Items();
  // The list is newest first, so reversing it starts with the oldest slide.
  for (const auto& slide : slides | std::views::reverse) {
    if (slide) slide->DisAppear(false);
  }
}

void SceneBase::AddSortingLayerAndOrder(const Node& obj, int sortingLayerID, int sortingOrder) {
  // The key pairs layer and object, so one object can hold an order on several layers.
  _sortingLayerAndOrderInfo.try_emplace({sortingLayerID, obj.Id()}, sortingOrder);
}

void SceneBase::RemoveSortingLayerAndOrder(const Node& obj, int sortingLayerID) {
  _sortingLayerAndOrderInfo.erase({sortingLayerID, obj.Id()});
}

int SceneBase::GetMaxSortingOrder(int sortingLayerID) const {
  int highest = 0;
  for (const auto& [key, order] : _sortingLayerAndOrderInfo) {
    if (key.first == sortingLayerID) highest = std::max(highest, order);
  }
  // With orders 5 and 30 on the layer the result is 30 plus the distance. A layer with only zero
  // or negative orders counts as empty.
  return highest == 0 ? 0 : highest + ConstantUtility::LayerOrderDistance;
}

void SceneBase::DeviceNetworkStateChangeCallback(Reachability state) {
  AttributionService::Instance().SetOfflineMode(state == Reachability::NotReachable);
}

void SceneBase::UpdatePush() {
  using namespace std::chrono;
  const std::string title = LanguageUtility::GetDescription("PUSH_SOFTLAUNCHING_TITLE");
  // Drawn once before the loop, so both reminders carry the same text.
  const int variant = Random().Range(1, kReminderTexts + 1);
  const std::string content =
      LanguageUtility::GetDescription(fmt::format("PUSH_SOFTLAUNCHING_MSG_{}", variant));

  // Each is due at that hour on the clock of its own day, whose offset from UTC may differ from today's.
  const UtcTime now = application::UtcNow();
  const LocalTime localNow = application::ToLocal(now);
  local_days day = floor<days>(localNow);
  // At 20:00 the first reminder is due today at 21:00 and the second tomorrow; from 21:00 sharp
  // both move one day on.
  if (localNow >= day + kReminderHour) day += days(1);
  for (const PushType push : {PushType::Softlaunching, PushType::Softlaunching2}) {
    const UtcTime due = application::ToUtc(day + kReminderHour);
    PushUtility::SetPush(push, title, content, duration_cast<milliseconds>(due - now).count());
    day += days(1);
  }
}

}  // namespace Melvo
