// The bridge's way out: each operation writes its line, places its handler and calls the facade.

#include "sdk/bridge/zr_plug_controller.h"

#include <stdexcept>

#include <fmt/ranges.h>

#include "app/singleton.h"
#include "engine/graphics/texture.h"
#include "sdk/bridge/facade_link.h"
#include "sdk/constants/constants.h"
#include "sdk/constants/enum_names.h"
#include "sdk/secrets.h"
#include "sdk/zr_utils.h"

namespace Zumorix {
namespace {

using ZRUtils::FlagText;

constexpr std::string_view PERMISSION_PREFIX = "android.permission.";

template <class... Args>
void Trace(fmt::format_string<Args...> format, Args&&... args) {
  ZRUtils::Log("ZR::" + fmt::format(format, std::forward<Args>(args)...));
}

template <class Result = void, class... Args>
Result Call(std::string_view method, const Args&... arguments) {
  ZRFacade::Value result = FacadeLink::Instance().Facade().Call(method, {ZRFacade::Value(arguments)...});
  if constexpr (!std::is_void_v<Result>) return std::get<Result>(std::move(result));
}

std::string KeyFor(OptionalHandler handler) { return FacadeLink::Instance().Register(std::move(handler)); }

std::string PermissionName(Constants::Android::Permission permission) {
  return std::string(PERMISSION_PREFIX) + EnumName(permission);
}

std::string Consents(bool adTermsAgree, bool adNightAgree) {
  return fmt::format("adTermsAgree:{}, adNightAgree:{}", FlagText(adTermsAgree), FlagText(adNightAgree));
}

}  // namespace

ZRPlugController& ZRPlugController::Instance() {
  Ref<ZRPlugController>& instance = Melvo::InstanceSlot<ZRPlugController>();
  if (!instance) {
    Node* node = nullptr;
    for (const auto& root : Scenes().Roots()) {
      if (!node) node = root->Find(Constants::ZUMORIX_OBJECT);
    }
    if (!node) node = &Scenes().PersistentRoot().AddChild(std::string(Constants::ZUMORIX_OBJECT));
    instance = node->Get<ZRPlugController>();
    if (!instance) instance = node->Add<ZRPlugController>();
    Scenes().KeepAcrossScenes(*node);
    FacadeLink::Instance();
  }
  return *instance;
}

void ZRPlugController::Initialize(Text jsonString) {
  ZRUtils::Log("ZR::Initialize - jsonString:", jsonString);
  Call("setProperties", jsonString);
}

void ZRPlugController::SetProperties(Text jsonString) {
  ZRUtils::Log("ZR::SetProperties", jsonString);
  Call("setProperties", jsonString);
}

void ZRPlugController::LoginByGamePlayIdGuest(OptionalHandler h) {
  Trace("LoginByGamePlayIdGuest");
  OnLogin = h;
  Call("loginByGamePlayIdGuest", KeyFor(h));
}

std::string ZRPlugController::LoginByGamePlayIdGuestCache(OptionalHandler h) {
  Trace("LoginByGamePlayIdGuestCache");
  OnLogin = h;
  return Call<std::string>("loginByGamePlayIdGuestCache", KeyFor(h));
}

void ZRPlugController::LoginByGamePlayIdGuest_VKR(OptionalHandler h) {
  Trace("LoginByGamePlayIdGuest_VKR");
  OnLogin = h;
  Call("loginByGamePlayIdGuest_VKR", KeyFor(h));
}

void ZRPlugController::LogoutWithGooglePlay(OptionalHandler h) {
  Trace("LogoutWithGooglePlay");
  OnLogout = h;
  Call("logoutWithGooglePlay", KeyFor(h));
}

void ZRPlugController::LoginByProviderSNS(Text provider, Text provider_user_srl, Text accesstoken,
                                          Text accesstoken_secret, OptionalHandler h) {
  Trace("LoginBySNS");
  OnLogin = h;
  Call("LoginByProviderSNS", KeyFor(h), provider, provider_user_srl, accesstoken, accesstoken_secret);
}

void ZRPlugController::LogoutByProviderSNS() {
  Trace("LoginBySNS UDID Cache Delete");
  Call("LogoutByProviderSNS");
}

void ZRPlugController::CheckOldMember(Text username, Text password, OptionalHandler h) {
  Trace("checkOldMember");
  Call("checkOldMember", KeyFor(h), username, password);
}

void ZRPlugController::OpenMergeToZumoID() { Call("openMergeToZumoID"); }

bool ZRPlugController::Purchase(Text storeInAppId, OptionalHandler h) {
  Trace("Purchase - storeInAppId:{}", storeInAppId);
  OnPurchase = h;
  return Call<bool>("purchase", storeInAppId);
}

bool ZRPlugController::Purchase(Text storeInAppId, bool isFirstPay, OptionalHandler h) {
  Trace("Purchase - storeInAppId:{}, isFirstPay: {}", storeInAppId, FlagText(isFirstPay));
  OnPurchase = h;
  return Call<bool>("purchase", storeInAppId, isFirstPay);
}

bool ZRPlugController::Purchase(Text storeInAppId, Text userPayload, OptionalHandler h) {
  Trace("Purchase - storeInAppId:{}, userPayload:{}", storeInAppId, userPayload);
  OnPurchase = h;
  return Call<bool>("purchase", storeInAppId, userPayload);
}

bool ZRPlugController::Purchase(Text storeInAppId, bool isFirstPay, Text userPayload, Text ci,
                                Text ciIssueDate, OptionalHandler h) {
  Trace("Purchase - storeInAppId:{}, isFirstPay: {}, userPayload: {}, ci:{}, ciIssueDate:{}", storeInAppId,
        FlagText(isFirstPay), userPayload, kWithheld, ciIssueDate);
  OnPurchase = h;
  return Call<bool>("purchase", storeInAppId, isFirstPay, userPayload, ci, ciIssueDate);
}

void ZRPlugController::RetryUnfinishedPurchase(OptionalHandler h) {
  Trace("RetryUnfinishedPurchase");
  Call("retryUnfinishedPurchase", KeyFor(h));
}

void ZRPlugController::FinishPurchase(Text purchaseId, Text payId, OptionalHandler) {
  Trace("FinishPurchase - purchaseId:{}, payId:{}", purchaseId, payId);
  Call("finishPurchase", purchaseId, payId);
}

void ZRPlugController::RestoreCompletedPurchases(OptionalHandler h) {
  Trace("Restore");
  OnRestoreCompleted = h;
}

void ZRPlugController::RestoreAllTransaction(OptionalHandler h) {
  Trace("RestoreAllTransaction");
  OnRestoreCompletedPurchases = h;
}

void ZRPlugController::GetPriceLocalization(const std::vector<std::string>& productID, OptionalHandler h) {
  Trace("PriceLocalization product count: {}", productID.size());
  OnPriceLocalization = h;
  Call("getPriceLocalization", productID);
}

void ZRPlugController::SetAdvertisePolicy(bool adTermsAgree, bool adNightAgree) {
  Trace("SetAdvertisePolicy - {}", Consents(adTermsAgree, adNightAgree));
  Call("setAdvertisePolicy", adTermsAgree, adNightAgree);
}

void ZRPlugController::SetAdvertisePolicy(bool adTermsAgree, bool adNightAgree, bool judge) {
  Trace("SetAdvertisePolicy - {}judge:{}", Consents(adTermsAgree, adNightAgree), FlagText(judge));
  Call("setAdvertisePolicy", adTermsAgree, adNightAgree, judge);
}

void ZRPlugController::SetAdvertisePolicyLocal(bool adTermsAgree, bool adNightAgree) {
  Trace("SetAdvertisePolicyLocal - {}", Consents(adTermsAgree, adNightAgree));
  Call("setAdvertisePolicyLocal", adTermsAgree, adNightAgree);
}

bool ZRPlugController::IsAdvertiseTerm() {
  Trace("IsAdvertiseTerm");
  return Call<bool>("isAdvertiseTerm");
}

bool ZRPlugController::IsAdvertiseNightTerm() {
  Trace("IsAdvertiseNightTerm");
  return Call<bool>("isAdvertiseNightTerm");
}

void ZRPlugController::CheckPublisherPolicy(OptionalHandler h) {
  Trace("CheckPublisherPolicy");
  OnCheckPublisherPolicy = h;
  Call("checkPublisherPolicy", KeyFor(h));
}

void ZRPlugController::CheckPublisherPolicy(const std::optional<std::string>& nation_cd, OptionalHandler h) {
  Trace("CheckPublisherPolicy nation : {}", nation_cd.value_or(""));
  OnCheckPublisherPolicy = h;
  if (nation_cd) {
    Call("checkPublisherPolicy", KeyFor(h), *nation_cd);
  } else {
    Call("checkPublisherPolicy", KeyFor(h));
  }
}

void ZRPlugController::SetPublisherPolicy(bool agree) {
  Trace("SetPublisherPolicy");
  Call("setPublisherPolicy", agree);
}

void ZRPlugController::GrantPermissions(const Permissions& permissions, OptionalHandler h) {
  std::vector<std::string> names;
  std::ranges::transform(permissions, std::back_inserter(names), PermissionName);
  Call("grantPermissions", KeyFor(h), fmt::to_string(fmt::join(names, ":")));
}

ZRPlugController::Permissions ZRPlugController::HasPermissions(const Permissions& permissions) {
  Permissions missing;
  for (const auto permission : permissions) {
    if (!Call<bool>("hasPermission", PermissionName(permission))) missing.push_back(permission);
  }
  return missing;
}

bool ZRPlugController::IsPushAllow() {
  Trace("IsPushAllow");
  return Call<bool>("isPushAllow");
}

void ZRPlugController::SetPushAllow(bool allow) {
  Trace("SetPushAllow - allow:{}", FlagText(allow));
  Call("setPushAllow", allow);
}

bool ZRPlugController::IsLocalPushAllow() {
  Trace("IsLocalPushAllow");
  return Call<bool>("isLocalPushAllow");
}

void ZRPlugController::SetLocalPushAllow(bool allow) {
  Trace("SetLocalPushAllow - allow:{}", FlagText(allow));
  Call("setLocalPushAllow", allow);
}

void ZRPlugController::PushPublish(const std::vector<std::string>&, Text, OptionalHandler) {
  throw std::logic_error("PushPublish is not implemented");
}

void ZRPlugController::SetPushGroup(Text pushgroup, Text locale, OptionalHandler h) {
  Trace("SetPushGroup pushgroup : {}locale : {}", pushgroup, locale);
  Call("setPushGroup", KeyFor(h), locale, pushgroup);
}

void ZRPlugController::GetPushGroup(OptionalHandler h) {
  Trace("GetPushGroup");
  Call("getPushGroup", KeyFor(h));
}

void ZRPlugController::RegisterAlarm(int alarmId, std::int64_t intervalTime, Text jsonMessage) {
  Call("registerAlarm", alarmId, intervalTime, jsonMessage);
}

void ZRPlugController::CancelAlarm(int alarmId) { Call("cancelAlarm", alarmId); }

bool ZRPlugController::OpenCustomerCenter() {
  Trace("OpenCustomerCenter");
  return Call<bool>("openCustomerCenter");
}

bool ZRPlugController::OpenCustomerCenter(Text nation_cd) {
  Trace("OpenCustomerCenter nation : {}", nation_cd);
  return Call<bool>("openCustomerCenter", nation_cd);
}

void ZRPlugController::OpenTermsAndPolicy() {
  Trace("OpenTermsAndPolicy");
  Call("openTermsAndPolicy");
}

void ZRPlugController::OpenWebView(Text, OptionalHandler) { Trace("openWebView"); }

void ZRPlugController::Request(Text path, Text jsonParam, Text method, bool requireAccessToken,
                               Text extraInfo, OptionalHandler h) {
  Trace("Request - path:{}, method:{}, requireAccessToken:{}", path, method, FlagText(requireAccessToken));
  Call("request", path, jsonParam, method, requireAccessToken, extraInfo, KeyFor(h));
}

void ZRPlugController::LogTrackingEvent(Text category, Text action) {
  Trace("logTrackingEvent category:{}", category);
  Call("logTrackingEvent", category, action);
}

void ZRPlugController::SendELK(Text type, Text jsonParam) {
  Trace("SendELK log : {}", jsonParam);
  Call("sendelk", type, jsonParam);
}

std::string ZRPlugController::GetAdvertisingID() {
  Trace("getAdvertisingID");
  return Call<std::string>("getAdvertisingID");
}

int ZRPlugController::CheckNetworkStatus() {
  Trace("CheckNetworkStatus");
  return Call<int>("checkNetworkStatus");
}

void ZRPlugController::VibrateDevice(const std::vector<std::int64_t>& pattern, int repeatParam) {
  Call("vibrateDevice", pattern, repeatParam);
}

void ZRPlugController::VibrateDevice(std::int64_t vTime) { Call("vibrateDevice", vTime); }

void ZRPlugController::VibrateCancel() { Call("vibrateCancel"); }

TexturePtr ZRPlugController::ScaleTexture(const Texture& source, int targetWidth, int targetHeight) {
  const int width = std::min(targetWidth, TEXTURE_LIMIT);
  const int height = std::min(targetHeight, TEXTURE_LIMIT);
  std::vector<Color> colors;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      colors.push_back(
          source.GetPixelBilinear(static_cast<float>(x) / width, static_cast<float>(y) / height));
    }
  }
  auto scaled = std::make_shared<Texture>(width, height);
  scaled->SetPixels(colors);
  return scaled;
}

}  // namespace Zumorix
