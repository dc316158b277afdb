#include "sdk/requests/zr_params.h"

#include "sdk/constants/enum_names.h"
#include "sdk/constants/params.h"

namespace Zumorix {
namespace {

using namespace Constants::Params;

// The server spells a flag in three ways, depending on the key.
struct Spelling {
  const char* yes;
  const char* no;
};
constexpr Spelling kYesNo{"Y", "N"};
constexpr Spelling kTrueFalse{"True", "False"};
constexpr Spelling kOneZero{"1", "0"};

std::string TextOf(const std::string& text) { return text; }

template <class T>
std::string TextOf(const std::optional<T>& value) {
  if (!value) return {};
  if constexpr (std::is_enum_v<T>) {
    return EnumName(*value);
  } else {
    return std::to_string(*value);
  }
}

// Both answer the empty text for what is not set.
template <auto member>
std::string Write(const ZRParams& params) {
  return TextOf(params.*member);
}

template <std::optional<bool> ZRParams::*member, const Spelling& spelling>
std::string Write(const ZRParams& params) {
  const std::optional<bool> flag = params.*member;
  if (!flag) return {};
  return *flag ? spelling.yes : spelling.no;
}

struct Parameter {
  std::string_view key;
  std::string (*write)(const ZRParams&);
};

// In the order in which they are sent.
constexpr Parameter kParameters[] = {
    {APP_ID, Write<&ZRParams::appId>},
    {APP_KEY, Write<&ZRParams::appKey>},
    {APP_SECRET, Write<&ZRParams::appSecret>},
    {APP_VERSION, Write<&ZRParams::appVersion>},
    {UDID, Write<&ZRParams::udid>},
    {ACCESS_TOKEN, Write<&ZRParams::accessToken>},
    {CHECK_TOKEN, Write<&ZRParams::checkToken>},
    {EMAIL, Write<&ZRParams::email>},
    {USERNAME, Write<&ZRParams::username>},
    {PASSWORD, Write<&ZRParams::password>},
    {OS_VERSION, Write<&ZRParams::osVersion>},
    {DEVICE_CD, Write<&ZRParams::deviceCd>},
    {LOCAL_CD, Write<&ZRParams::localCd>},
    {SNS_CD, Write<&ZRParams::snsCd>},
    {LOCALE, Write<&ZRParams::locale>},
    {EXTRA_INFO, Write<&ZRParams::extraInfo>},
    {DEVICE_TOKEN, Write<&ZRParams::deviceToken>},
    {INAPP_ID, Write<&ZRParams::inappId>},
    {CHECK_FIRST_YN, Write<&ZRParams::checkFirst, kYesNo>},
    {RECEIPT, Write<&ZRParams::receipt>},
    {PRODUCT_ID, Write<&ZRParams::productId>},
    {PAY_ID, Write<&ZRParams::payId>},
    {EXTERN_USER_SRL, Write<&ZRParams::externUserSrl>},
    {EXTERN_NICKNAME, Write<&ZRParams::externNickname>},
    {EXTERN_PROFILE_IMG_URL, Write<&ZRParams::externProfileImgUrl>},
    {EXTERN_ACCESS_TOKEN, Write<&ZRParams::externAccessToken>},
    {EXTERN_ACCESS_TOKEN_SECRET, Write<&ZRParams::externAccessTokenSecret>},
    {MEMBER_ID, Write<&ZRParams::memberId>},
    {MEMBERIDS, Write<&ZRParams::memberIds>},
    {MEMBER_IDS, Write<&ZRParams::member_ids>},
    {ALLOW, Write<&ZRParams::allow, kTrueFalse>},
    {MESSAGE, Write<&ZRParams::message>},
    {NICKNAME, Write<&ZRParams::nickname>},
    {PROFILE_IMG_URL, Write<&ZRParams::profileImgUrl>},
    {PHONE_NUMBER, Write<&ZRParams::phoneNumber>},
    {CODE, Write<&ZRParams::code>},
    {USE, Write<&ZRParams::use, kTrueFalse>},
    {APP_FRIEND_ONLY, Write<&ZRParams::appFriendOnly, kOneZero>},
    {ZR_FRIEND_ONLY, Write<&ZRParams::zrFriendOnly, kYesNo>},
    {SCORE, Write<&ZRParams::score>},
    {START, Write<&ZRParams::start>},
    {SIZE, Write<&ZRParams::size>},
    {NEW_FRIEND, Write<&ZRParams::newFriend, kYesNo>},
    {PROVIDER, Write<&ZRParams::provider>},
    {PROVIDER_CLIENT_ID, Write<&ZRParams::providerClientId>},
    {PROVIDER_USER_SRL, Write<&ZRParams::providerUserSrl>},
    {PROVIDER_ACCESS_TOKEN, Write<&ZRParams::providerAccessToken>},
    {PROVIDER_REFRESH_TOKEN, Write<&ZRParams::providerRefreshToken>},
    {CI, Write<&ZRParams::ci>},
    {CI_ISSUE_DATE, Write<&ZRParams::ciIssueDate>},
    {AD_YN, Write<&ZRParams::ad, kYesNo>},
    {AD_NIGHT_YN, Write<&ZRParams::adNight, kYesNo>},
    {MEMBER_CI, Write<&ZRParams::memberCi>},
    {CHOSEN_MEMBER_ID, Write<&ZRParams::chosenMemberId>},
    {MOB_SVC_YN, Write<&ZRParams::mobSvc, kYesNo>},
    {PRIVACY_YN, Write<&ZRParams::privacy, kYesNo>},
    {OFFLINE, Write<&ZRParams::offline>},
    {IS_FORCE, Write<&ZRParams::isForce, kYesNo>},
    {GENDER, Write<&ZRParams::gender>},
    {DISTRICT_SRL, Write<&ZRParams::districtSrl>},
    {COUNTRY_SRL, Write<&ZRParams::countrySrl>},
    {DEPTH, Write<&ZRParams::depth>},
    {AGREE_MARKETING_YN, Write<&ZRParams::agreeMarketing, kYesNo>},
    {AGREE_MOBILE_SERVICE_YN, Write<&ZRParams::agreeMobileService, kYesNo>},
    {AGREE_ZUMO_YN, Write<&ZRParams::agreeZumo, kYesNo>},
    {AGREE_PRIVACY_YN, Write<&ZRParams::agreePrivary, kYesNo>},
    {TOKEN, Write<&ZRParams::token>},
    {PACKAGE_LIST, Write<&ZRParams::packageList>},
    {IMEI, Write<&ZRParams::imei>},
    {OPTION1, Write<&ZRParams::option1>},
    {OPTION2, Write<&ZRParams::option2>},
    {OPTION3, Write<&ZRParams::option3>},
    {OPTION4, Write<&ZRParams::option4>},
    {OPTION5, Write<&ZRParams::option5>},
    {CAPTCHA, Write<&ZRParams::captcha>},
    {FEELING, Write<&ZRParams::feeling>},
    {ACCOUNT_SRL, Write<&ZRParams::accountSrl>},
    {MERGE_YN, Write<&ZRParams::merge, kYesNo>},
    {VERSION, Write<&ZRParams::version>},
    {PLATFORM_CD, Write<&ZRParams::platformCd>},
    {AD_TERMS_AGREE_YN, Write<&ZRParams::adTermsAgree, kYesNo>},
    {AD_NIGHT_AGREE_YN, Write<&ZRParams::adNightAgree, kYesNo>},
    {STOREID, Write<&ZRParams::storeId>},
    {TID, Write<&ZRParams::tid>},
    {USERPAYLOAD, Write<&ZRParams::userPayload>},
    {SIGNEDDATA, Write<&ZRParams::signedData>},
    {DATA, Write<&ZRParams::data>},
    {GAMEAUTH, Write<&ZRParams::gameAuth>},
    {REFERRER, Write<&ZRParams::referrer>},
    {DEVICE_ID, Write<&ZRParams::deviceId>},
    {IS_REVIEW, Write<&ZRParams::isReview, kTrueFalse>},
    {REWARD_ONLY, Write<&ZRParams::rewardOnly, kTrueFalse>},
    {REWARD_ID, Write<&ZRParams::rewardId>},
    {SNS_USER_SRL, Write<&ZRParams::snsUserSrl>},
    {BLOCK, Write<&ZRParams::block, kTrueFalse>},
    {USE_YN, Write<&ZRParams::useYn, kTrueFalse>},
    {DELETE_ZR, Write<&ZRParams::deleteZr, kTrueFalse>},
    {DELETE_CONTACT, Write<&ZRParams::deleteContact, kTrueFalse>},
};

}  // namespace

JSON::Dictionary ZRParams::ToDictionary() const {
  auto dictionary = JSON::Dictionary::object();
  for (const auto& [key, write] : kParameters) {
    if (std::string text = write(*this); !text.empty()) dictionary[std::string(key)] = std::move(text);
  }
  return dictionary;
}

}  // namespace Zumorix
