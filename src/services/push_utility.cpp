/*
 * Sets and cancels local reminders by handing them to ZumoManager, with the enum's number as the
 * alarm id.
 */
#include "services/push_utility.h"

#include "sdk/manager/zumo_manager.h"

namespace MelvoUtility::PushUtility {

void SetPush(PushType push, const std::string& title, const std::string& content, std::int64_t milliseconds) {
  ZumoManager::Instance().RegisterAlarm(static_cast<int>(push), title, content, milliseconds);
}

void CancelPush(PushType push) { ZumoManager::Instance().CancelAlarm(static_cast<int>(push)); }

void CancelAllPush() {
  // None and Max are only bounds, so this cancels ids 1 and 2.
  for (int id = static_cast<int>(PushType::None) + 1; id < static_cast<int>(PushType::Max); ++id) {
    CancelPush(PushType{id});
  }
}

}  // namespace MelvoUtility::PushUtility
