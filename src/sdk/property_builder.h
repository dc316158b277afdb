#pragma once

#include <map>
#include <string>
#include <string_view>

#include "sdk/constants/constants.h"
#include "sdk/json.h"

namespace Zumorix {

namespace Keys = Constants::Properties;

// The start-up properties of the platform library, set in a chain. A flag that was never set and an empty
// text are left out.
class PropertyBuilder {
 public:
  using Text = std::string_view;

  PropertyBuilder();
  PropertyBuilder(int appId, Text appKey, Text appSecret);

  JSON::Dictionary Build() const;
  // For ZRPlugController::Initialize. It holds the app's key and secret.
  std::string ToJSON() const { return JSON::ToJson(Build()); }

  PropertyBuilder& DisplaySdkVersion(bool value) { return Set(Keys::DISPLAY_SDK_VERSION, value); }
  PropertyBuilder& RequestTimeout(bool value) { return Set(Keys::REQUEST_TIMEOUT, value); }
  PropertyBuilder& RequireAgeVerification(bool value) { return Set(Keys::REQUIRE_AGE_VERIFICATION, value); }
  PropertyBuilder& EnableCameraGalleryProfile(bool value) {
    return Set(Keys::ENABLE_CAMERA_GALLERY_PROFILE, value);
  }
  PropertyBuilder& AllowOldPolicy(bool value) { return Set(Keys::ALLOW_OLD_POLICY, value); }
  PropertyBuilder& ShareUdid(bool value) { return Set(Keys::SHARE_UDID, value); }
  PropertyBuilder& UseAnalytics(bool value) { return Set(Keys::USE_ANALYTICS, value); }
  PropertyBuilder& TargetServer(Constants::TargetServer value) { return Set(Keys::TARGET_SERVER, value); }
  PropertyBuilder& LogLevel(Constants::LogLevel value) { return Set(Keys::LOG_LEVEL, value); }
  PropertyBuilder& UseRetryUnfinishedPurchaseOnLogin(bool value) {
    return Set(Keys::USE_RETRY_UNFINISHED_PURCHASE_ONLOGIN, value);
  }
  PropertyBuilder& ExtraSessionInfo(Text value) { return Set(Keys::EXTRA_SESSION_INFO, value); }
  PropertyBuilder& ExternalPlatformSessionId(Text value) {
    return Set(Keys::EXTERNAL_PLATFORM_SESSION_ID, value);
  }
  // NONE leaves the property out.
  PropertyBuilder& ExternalPlatformCode(Constants::PlatformCode code);
  PropertyBuilder& ExternalAccessToken(Text value) { return Set(Keys::EXTERNAL_ACCESS_TOKEN, value); }
  PropertyBuilder& ExternalNickname(Text value) { return Set(Keys::EXTERNAL_NICKNAME, value); }
  PropertyBuilder& ExternalProfileImgUrl(Text value) { return Set(Keys::EXTERNAL_PROFILE_IMG_URL, value); }
  PropertyBuilder& AndroidGcmSenderId(Text value) { return Set(Keys::ANDROID_GCM_SENDER_ID, value); }
  PropertyBuilder& AndroidMarket(Constants::Android::Market value) {
    return Set(Keys::ANDROID_TARGET_MARKET, value);
  }
  PropertyBuilder& AndroidTstoreApplicationId(Text value) {
    return Set(Keys::ANDROID_TSTORE_APPLICATION_ID, value);
  }
  PropertyBuilder& AndroidOnestoreApplicationId(Text value) {
    return Set(Keys::ANDROID_ONESTORE_APPLICATION_ID, value);
  }
  PropertyBuilder& AndroidOllehApplicationId(Text value) {
    return Set(Keys::ANDROID_OLLEH_APPLICATION_ID, value);
  }
  PropertyBuilder& AndroidOzApplicationId(Text value) { return Set(Keys::ANDROID_OZ_APPLICATION_ID, value); }
  PropertyBuilder& AndroidScreenOrientation(Constants::Android::ScreenOrientation value) {
    return Set(Keys::ANDROID_SCREEN_ORIENTATION, value);
  }
  PropertyBuilder& AndroidCsboardOrientation(Constants::Android::ScreenOrientation value) {
    return Set(Keys::ANDROID_CSBOARD_ORIENTATION, value);
  }
  PropertyBuilder& AndroidUseImei(bool value) { return Set(Keys::ANDROID_USE_IMEI, value); }

  // For other platforms: held, but not part of what is built.
  PropertyBuilder& iOSPurchaseVersion(Constants::iOS::PurchaseVersion value) {
    return Set(Keys::IOS_IN_APP_PURCHASE_VERSION, value);
  }
  PropertyBuilder& iOSScreenOrientation(Constants::iOS::SupportedScreenOrientation value) {
    return Set(Keys::IOS_SUPPORTED_ORIENTATIONS, value);
  }
  PropertyBuilder& iOSCsboardOrientation(Constants::iOS::SupportedScreenOrientation value) {
    return Set(Keys::IOS_CSBOARD_ORIENTATION, value);
  }
  PropertyBuilder& WsaAppVersion(Text value) { return Set(Keys::WINDOWS_STORE_APP_VERSION, value); }

 private:
  template <class Value>
  PropertyBuilder& Set(std::string_view key, Value value) {
    values_[key] = value;
    return *this;
  }
  PropertyBuilder& Set(std::string_view key, Text text);

  std::map<std::string_view, JSON::Value> values_;
};

}  // namespace Zumorix
