// The guest login, and the account that it gives.

#include <ranges>

#include "app/value/parse_utility.h"
#include "sdk/manager/answers.h"
#include "sdk/manager/zumo_manager.h"

namespace Melvo {
namespace {

using namespace Zumorix;
using Login = LoginByGamePlayIdGuestSuccessData;

// Positions count from 0: the token "a|17|b|KR" gives the app id 17 and the nation KR.
constexpr std::size_t kTokenAppId = 1;
constexpr std::size_t kTokenNation = 3;

// Empty fields are kept, so "a||c" gives three fields and the positions after a gap do not shift.
// An empty token gives no fields at all.
std::vector<std::string> TokenFields(std::string_view token) {
  std::vector<std::string> fields;
  for (const auto field : std::views::split(token, '|')) fields.emplace_back(field.begin(), field.end());
  return fields;
}

// Works for any record with a `response_code`; code 500 reaches the callback as "ResponseCode :
// 500".
template <class Record>
ZREventHandler::OnListener ReportingCode(ZumoManager::TextCallback onFail) {
  return Reading<Record>(
      [onFail](const Record& failure) { onFail(fmt::format("ResponseCode : {}", failure.response_code)); });
}

}  // namespace

// Only an online login blocks this. After a cached one it goes ahead, so that the account can be
// confirmed online.
void ZumoManager::LoginByGamePlayIdGuestCache(Action onSuccess, TextCallback onFail, Action onConflict) {
  if (!_isOnlineLogin) _LoginByGamePlayIdGuest(true, onSuccess, onFail, onConflict);
}

// With `Async` the cached login is returned at once and taken, and the handler deals with the
// online answer. Without it there is no cached text, and only the online answer counts.
void ZumoManager::_LoginByGamePlayIdGuest(bool Async, Action onSuccess, TextCallback onFail,
                                          Action onConflict) {
  // Known only when the call returns, and needed when its answer comes.
  const auto cacheJsonMsg = std::make_shared<std::string>();
  // The shared string is read when the answer comes, not when the handler is made. The game's
  // callbacks run inside the guarded step, so a std::exception they throw ends here too.
  const auto success = [this, cacheJsonMsg, onSuccess, onConflict](Text msg) {
    DroppingErrors([&] { TakeOnlineLogin(msg, *cacheJsonMsg, onSuccess, onConflict); });
  };
  const auto fail = [report = ReportingCode<LoginByGamePlayIdGuestFailData>(onFail)](Text msg) {
    DroppingErrors([&] { report(msg); });
  };
  const ZREventHandler handler(success, fail);

  // Outside the guard: an exception from this call itself reaches the caller.
  if (!Async) return SdkBridge().LoginByGamePlayIdGuest(handler);
  DroppingErrors([&] {
    *cacheJsonMsg = SdkBridge().LoginByGamePlayIdGuestCache(handler);
    // An account already taken from the cache is not taken again.
    if (!_isCacheLogin) TakeCachedLogin(*cacheJsonMsg);
  });
}

void ZumoManager::LogoutWithGooglePlay(Action onSuccess, TextCallback onFail) {
  SdkBridge().LogoutWithGooglePlay(
      ZREventHandler([onSuccess](Text) { onSuccess(); }, ReportingCode<FailCallbackData>(onFail)));
}

// A recorded path wins even for a guest. "C" stands in only for a guest without one; any other
// account without a path gives an empty text.
std::string ZumoManager::RegPath() const {
  return playerData.reg_path.empty() && playerData.is_guest_login ? "C" : playerData.reg_path;
}

// Replaces the whole record, so `appId` falls back to 0 and the nation to empty. Only
// TakeOnlineLogin fills them in again; after a cached login they stay blank.
void ZumoManager::TakeAccount(const LoginByGamePlayIdGuestSuccessDataValue& login) {
  playerData = {.access_token = login.access_token,
                .member_id = login.member.member_id,
                .profile_img_url = login.member.profile_img_url,
                .reg_path = login.member.reg_path,
                .reg_nation = login.member.reg_nation,
                .conflict_member_id = login.conflict_member_id,
                .is_guest_login = login.member.is_guest_login,
                .locale = {}};
}

// An empty text leaves the account and the flag untouched. An unreadable one throws, and the
// caller's guard drops it.
void ZumoManager::TakeCachedLogin(Text cacheJsonMsg) {
  const auto cached = JSON::FromJson<Login>(cacheJsonMsg);
  if (!cached) return;
  TakeAccount(cached->value);
  _isCacheLogin = true;
}

void ZumoManager::TakeOnlineLogin(Text msg, Text cacheJsonMsg, const Action& onSuccess,
                                  const Action& onConflict) {
  const auto login = JSON::FromJson<Login>(msg);
  if (!login) return;
  // Must come before ConflictsWith, which compares the cached login with playerData.
  TakeAccount(login->value);
  // A token with fewer than four fields leaves the app id at 0 and the nation empty.
  if (const auto fields = TokenFields(playerData.access_token); fields.size() > kTokenNation) {
    playerData.appId = ParseUtility::GetValue<int>(fields[kTokenAppId]);
    playerData.locale = fields[kTokenNation];
  }

  if (_isCacheLogin && ConflictsWith(cacheJsonMsg)) {
    // Both flags are settled before either callback runs, so the game sees the final state. After
    // a conflict playerData still holds the new account, which lets the game read
    // ConflictZumoID().
    _isCacheLogin = _isOnlineLogin = false;
    onConflict();
  } else {
    _isOnlineLogin = true;
    onSuccess();
  }
}

// A conflict id from the platform decides at once. Otherwise the member and the nation must both
// match: the same member with KR in the cache and JP online is a conflict. An empty cached text is
// none.
bool ZumoManager::ConflictsWith(Text cacheJsonMsg) const {
  if (!playerData.conflict_member_id.empty()) return true;
  const auto cached = JSON::FromJson<Login>(cacheJsonMsg);
  return cached && (cached->value.member.member_id != playerData.member_id ||
                    cached->value.member.reg_nation != playerData.reg_nation);
}

}  // namespace Melvo
