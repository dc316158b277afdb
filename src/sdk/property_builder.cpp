#include "sdk/property_builder.h"

namespace Zumorix {
namespace {

using namespace Constants::Properties;

// What is handed to the library, in this order.
constexpr std::string_view kWritten[] = {APP_ID,
                                         APP_KEY,
                                         APP_SECRET,
                                         DISPLAY_SDK_VERSION,
                                         REQUEST_TIMEOUT,
                                         REQUIRE_AGE_VERIFICATION,
                                         ENABLE_CAMERA_GALLERY_PROFILE,
                                         ALLOW_OLD_POLICY,
                                         SHARE_UDID,
                                         USE_ANALYTICS,
                                         TARGET_SERVER,
                                         LOG_LEVEL,
                                         USE_RETRY_UNFINISHED_PURCHASE_ONLOGIN,
                                         EXTRA_SESSION_INFO,
                                         EXTERNAL_PLATFORM_SESSION_ID,
                                         EXTERNAL_PLATFORM_CODE,
                                         EXTERNAL_ACCESS_TOKEN,
                                         EXTERNAL_NICKNAME,
                                         EXTERNAL_PROFILE_IMG_URL,
                                         ANDROID_GCM_SENDER_ID,
                                         ANDROID_TARGET_MARKET,
                                         ANDROID_TSTORE_APPLICATION_ID,
                                         ANDROID_ONESTORE_APPLICATION_ID,
                                         ANDROID_OLLEH_APPLICATION_ID,
                                         ANDROID_OZ_APPLICATION_ID,
                                         ANDROID_SCREEN_ORIENTATION,
                                         ANDROID_CSBOARD_ORIENTATION,
                                         ANDROID_USE_IMEI};

// These are written even when nobody has set them, as 0.
constexpr std::string_view kNumbers[] = {APP_ID,
                                         TARGET_SERVER,
                                         LOG_LEVEL,
                                         EXTERNAL_PLATFORM_CODE,
                                         ANDROID_TARGET_MARKET,
                                         ANDROID_SCREEN_ORIENTATION,
                                         ANDROID_CSBOARD_ORIENTATION};

}  // namespace

PropertyBuilder::PropertyBuilder() {
  for (const std::string_view key : kNumbers) values_[key] = 0;
  values_[APP_KEY] = values_[APP_SECRET] = nullptr;
}

PropertyBuilder::PropertyBuilder(int appId, Text appKey, Text appSecret) : PropertyBuilder() {
  values_[APP_ID] = appId;
  values_[APP_KEY] = appKey;
  values_[APP_SECRET] = appSecret;
}

JSON::Dictionary PropertyBuilder::Build() const {
  auto properties = JSON::Dictionary::object();
  for (const std::string_view key : kWritten) {
    if (values_.contains(key)) properties[std::string(key)] = values_.at(key);
  }
  return properties;
}

PropertyBuilder& PropertyBuilder::ExternalPlatformCode(Constants::PlatformCode code) {
  if (code != Constants::PlatformCode::NONE) return Set(EXTERNAL_PLATFORM_CODE, code);
  values_.erase(EXTERNAL_PLATFORM_CODE);
  return *this;
}

PropertyBuilder& PropertyBuilder::Set(std::string_view key, Text text) {
  if (text.empty()) {
    values_.erase(key);
  } else {
    values_[key] = text;
  }
  return *this;
}

}  // namespace Zumorix
