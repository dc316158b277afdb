#pragma once

#include <string_view>

#include "sdk/constants/enums.h"

// The words that the game and the platform library have agreed on.
namespace Zumorix::Constants {

// The node that carries the bridge.
inline constexpr std::string_view ZUMORIX_OBJECT = "Zumorix";

inline constexpr std::string_view RESPONSE_SUCCESS = R"({"response_code":0})";
inline constexpr std::string_view RESPONSE_LOGIC_FAIL = R"({"response_code":300,"result_msg":"LOGIC_FAIL"})";
inline constexpr std::string_view RESPONSE_TIMEOUT = R"({"response_code":100,"result_msg":"TIMEOUT"})";
inline constexpr std::string_view RESPONSE_HTTP_FAIL =
    R"({"response_code":200,"result_msg":"HTTP_STATUS_FAIL"})";
inline constexpr std::string_view RESPONSE_USER_CANCEL =
    R"({"response_code":500,"result_msg":"USER_CANCEL"})";
inline constexpr std::string_view RESPONSE_PERMISSION_REQUIRED =
    R"({"response_code":900,"result_msg":"PERMISSION_REQUIRED"})";

// The method names of the library's messages.
namespace Callbacks {
inline constexpr std::string_view onLogin = "onLogin";
inline constexpr std::string_view onLoginFail = "onLoginFail";
inline constexpr std::string_view onLogout = "onLogout";
inline constexpr std::string_view onLogoutFail = "onLogoutFail";
inline constexpr std::string_view onPurchase = "onPurchase";
inline constexpr std::string_view onPurchaseFail = "onPurchaseFail";
inline constexpr std::string_view onRestoreCompletedPurchases = "onRestoreCompletedPurchases";
inline constexpr std::string_view onRestoreCompletedPurchasesFail = "onRestoreCompletedPurchasesFail";
inline constexpr std::string_view onRestoreCompleted = "onRestoreCompleted";
inline constexpr std::string_view onRestoreCompletedFail = "onRestoreCompletedFail";
inline constexpr std::string_view onRequest = "onRequest";
inline constexpr std::string_view onRequestFail = "onRequestFail";
inline constexpr std::string_view onCheckPublisherPolicy = "onCheckPublisherPolicy";
inline constexpr std::string_view onCheckPublisherPolicyFail = "onCheckPublisherPolicyFail";
inline constexpr std::string_view onGrantPermissions = "onGrantPermissions";
inline constexpr std::string_view onGrantPermissionsFail = "onGrantPermissionsFail";
inline constexpr std::string_view onGetMember = "onGetMember";
inline constexpr std::string_view onGetMemberFail = "onGetMemberFail";
inline constexpr std::string_view onPriceLocalization = "onPriceLocalization";
inline constexpr std::string_view onPriceLocalizationFail = "onPriceLocalizationFail";
inline constexpr std::string_view onPushGroup = "onPushGroup";
inline constexpr std::string_view onPushGroupFail = "onPushGroupFail";
inline constexpr std::string_view onViewClose = "onViewClose";
inline constexpr std::string_view onViewError = "onViewError";
inline constexpr std::string_view onRetryPurchase = "onRetryPurchase";
inline constexpr std::string_view onRetryUnfinishedPurchaseStart = "onRetryUnfinishedPurchaseStart";
inline constexpr std::string_view onRetryUnfinishedPurchaseEnd = "onRetryUnfinishedPurchaseEnd";
inline constexpr std::string_view onUnfinishedPurchaseItemCount = "onUnfinishedPurchaseItemCount";
inline constexpr std::string_view onReceiveNotification = "onReceiveNotification";
inline constexpr std::string_view onUnfinishPurchaseCount = "onUnfinishPurchaseCount";
}  // namespace Callbacks

// The keys of the start-up properties.
namespace Properties {
inline constexpr std::string_view APP_ID = "app_id";
inline constexpr std::string_view APP_KEY = "app_key";
inline constexpr std::string_view APP_SECRET = "app_secret";
inline constexpr std::string_view DISPLAY_SDK_VERSION = "display_sdk_version";
inline constexpr std::string_view REQUEST_TIMEOUT = "request_timeout";
inline constexpr std::string_view REQUIRE_AGE_VERIFICATION = "require_age_verification";
inline constexpr std::string_view ENABLE_CAMERA_GALLERY_PROFILE = "enable_camera_gallery_profile";
inline constexpr std::string_view ALLOW_OLD_POLICY = "old_policy";
inline constexpr std::string_view SHARE_UDID = "share_udid";
inline constexpr std::string_view USE_ANALYTICS = "use_analytics";
inline constexpr std::string_view TARGET_SERVER = "target_server";
inline constexpr std::string_view LOG_LEVEL = "log_level";
inline constexpr std::string_view USE_RETRY_UNFINISHED_PURCHASE_ONLOGIN =
    "use_retry_unfinished_purchase_onlogin";
inline constexpr std::string_view EXTRA_SESSION_INFO = "extra_session_info";
inline constexpr std::string_view EXTERNAL_PLATFORM_SESSION_ID = "external_platform_session_id";
inline constexpr std::string_view EXTERNAL_PLATFORM_CODE = "external_platform_code";
inline constexpr std::string_view EXTERNAL_ACCESS_TOKEN = "external_access_token";
inline constexpr std::string_view EXTERNAL_NICKNAME = "external_nickname";
inline constexpr std::string_view EXTERNAL_PROFILE_IMG_URL = "external_profile_img_url";
inline constexpr std::string_view ANDROID_GCM_SENDER_ID = "android_gcm_sender_id";
inline constexpr std::string_view ANDROID_TARGET_MARKET = "android_target_market";
inline constexpr std::string_view ANDROID_TSTORE_APPLICATION_ID = "android_tstore_application_id";
inline constexpr std::string_view ANDROID_ONESTORE_APPLICATION_ID = "android_onestore_application_id";
inline constexpr std::string_view ANDROID_OLLEH_APPLICATION_ID = "android_olleh_application_id";
inline constexpr std::string_view ANDROID_OZ_APPLICATION_ID = "android_oz_application_id";
inline constexpr std::string_view ANDROID_SCREEN_ORIENTATION = "android_screen_orientation";
inline constexpr std::string_view ANDROID_CSBOARD_ORIENTATION = "android_csboard_orientation";
inline constexpr std::string_view ANDROID_USE_IMEI = "use_imei";
inline constexpr std::string_view ANDROID_TARGET_COUNTRY = "android_target_country";
inline constexpr std::string_view ANDROID_DISABLE_REFERRER_RECEIVER_CHECK =
    "android_disable_referrer_receiver_check";
inline constexpr std::string_view IOS_SUPPORTED_ORIENTATIONS = "ios_supported_orientations";
inline constexpr std::string_view IOS_CSBOARD_ORIENTATION = "ios_csboard_orientation";
inline constexpr std::string_view IOS_USE_ZR_IN_APP_PURCHASE = "ios_use_zr_in_app_purchase";
inline constexpr std::string_view IOS_IN_APP_PURCHASE_VERSION = "ios_in_app_purchase_version";
inline constexpr std::string_view WINDOWS_STORE_APP_VERSION = "windows_store_app_version";
}  // namespace Properties

}  // namespace Zumorix::Constants
