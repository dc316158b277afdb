/*
 * Fixes the numbers and names that the SDK exchanges with the platform library. Enumerators
 * without an initialiser take their number from their position, so inserting or reordering one
 * renumbers those after it. EnumName and EnumNamed cover 0 to 31 only: ResponseCode::TIMEOUT is
 * written as "100", and EnumNamed finds nothing for "TIMEOUT".
 */
#pragma once

// The platform library knows these by number, and some by name: neither may change.
namespace Zumorix::Constants {

// WINPC, 6, has no counterpart in PlatformCd; the six before it have the same numbers there.
enum class DeviceCd { IPHONE, IPAD, ANDROID, WEB, WP, WINDOWS, WINPC };
enum class PlatformCd { IPHONE, IPAD, ANDROID, WEB, WP, WINDOWS };
// The number 2 is skipped, so it has no name and EnumName writes it as "2".
enum class TargetServer { DEV = 0, ZRG_QA = 1, ORVO_QA = 3, ORVO_REAL = 4 };
enum class LogLevel { DEBUG, ERROR };
enum class LocalCd { KOR, JPN, CHN, GLOBAL };
enum class Locale { KR, EN, JP };
enum class ViewKind {
  NONE = -1,
  DASHBOARD_LEADERBOARD_ACHIEVEMENT = 0,
  PROMOTION_BANNER = 1,
  INSPECTION_BANNER = 2,
  CUSTOMER_CENTER = 3,
  FRIEND_BLOCK = 4,
  PROFILE_CHANGE = 5
};
enum class ResponseCode {
  SUCCESS = 0,
  TIMEOUT = 100,
  HTTP_STATUS_FAIL = 200,
  LOGIC_FAIL = 300,
  MARKET_FAIL = 400,
  USER_CANCEL = 500,
  UNKNOWN = 600,
  PERMISSION_REQUIRED = 900
};
enum class ServiceProvider { facebook, google, naver, kakao, zumorix, bbm, gamecenter };
enum class SnsCd {
  TWT,
  FB,
  GOOGLE,
  WEIBO,
  KAIXIN,
  ZUMO,
  RENREN,
  CONTACT,
  KAKAO,
  SHARE,
  GOLFZON,
  DAUM,
  NAVER,
  CASHSLIDE,
  ITEMBAY,
  BAND,
  MOBIRIX,
  GMARKET,
  BEATMUSIC,
  OKCASHBACK,
  TMONEY
};
// Not interchangeable with SnsCd: KAKAO is 0 here and 8 there.
enum class PlatformCode { NONE = -1, KAKAO = 0, T_GAME_CENTER = 1, DAUM = 2, NAVER = 3, BAND = 4 };
enum class YN { Y, N };
enum class Gender { F, M };
enum class ProfileType { nickname, gender, image, area };
enum class Push { gcm, apns, wns };
enum class HttpMethod { POST, GET };
// Bit flags.
enum class SupportService { ZR_GOOGLE = 1, ZR_FACEBOOK = 2, ZR_NAVER = 4, ZR_KAKAO = 8, ZR_BAND = 16 };
// Bit flags.
enum class SupportPlatform { ZR_ANDROID = 1, ZR_IOS = 2, ZR_WSA = 4, ZR_WINDOWS = 8, ZR_WEB = 16 };

namespace Android {
enum class ScreenOrientation { LANDSCAPE, PORTRAIT, SENSOR_LANDSCAPE };
enum class Market { GOOGLEPLAY, TSTORE, OLLEHMARKET, OZSTORE, NSTORE, ONESTORE };
enum class Permission {
  READ_CALENDAR,
  WRITE_CALENDAR,
  CAMERA,
  READ_CONTACTS,
  WRITE_CONTACTS,
  GET_ACCOUNTS,
  ACCESS_FINE_LOCATION,
  ACCESS_COARSE_LOCATION,
  RECORD_AUDIO,
  READ_PHONE_STATE,
  CALL_PHONE,
  READ_CALL_LOG,
  WRITE_CALL_LOG,
  ADD_VOICEMAIL,
  USE_SIP,
  PROCESS_OUTGOING_CALLS,
  BODY_SENSORS,
  SEND_SMS,
  RECEIVE_SMS,
  READ_SMS,
  RECEIVE_WAP_PUSH,
  RECEIVE_MMS,
  READ_EXTERNAL_STORAGE,
  WRITE_EXTERNAL_STORAGE
};
}  // namespace Android

namespace iOS {
// Bit flags.
enum class SupportedScreenOrientation {
  PORTRAIT = 1,
  PORTRAITUPSIDEDOWN = 2,
  LANDSCAPELEFT = 4,
  LANDSCAPERIGHT = 8,
  // The four flags together, 1 + 2 + 4 + 8, so a new flag has to be added here too. EnumName
  // writes 15 as "ALL", but an unnamed combination such as 3 as "3".
  ALL = 15
};
enum class PurchaseVersion { V2 = 2, V3 = 3 };
}  // namespace iOS

}  // namespace Zumorix::Constants
