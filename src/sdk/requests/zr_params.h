#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/constants/enums.h"
#include "sdk/json.h"

namespace Zumorix {

// The parameters of a request to the platform's server.
struct ZRParams {
  // Every value is a text. What is empty or unset is left out.
  JSON::Dictionary ToDictionary() const;

  std::optional<int> appId;
  std::string appKey;
  std::string appSecret;
  std::string appVersion;
  std::string udid;
  std::string accessToken;
  std::string checkToken;
  std::string email;
  std::string username;
  std::string password;
  std::string osVersion;
  std::optional<Constants::DeviceCd> deviceCd;
  std::optional<Constants::LocalCd> localCd;
  std::optional<Constants::SnsCd> snsCd;
  std::optional<Constants::Locale> locale;
  std::string extraInfo;
  std::string deviceToken;
  std::string inappId;
  std::optional<bool> checkFirst;
  std::string receipt;
  std::string productId;
  std::string payId;
  std::string externUserSrl;
  std::string externNickname;
  std::string externProfileImgUrl;
  std::string externAccessToken;
  std::string externAccessTokenSecret;
  std::string memberId;
  std::string memberIds;
  std::string member_ids;
  std::optional<bool> allow;
  std::string message;
  std::string nickname;
  std::string profileImgUrl;
  std::string phoneNumber;
  std::string code;
  std::optional<bool> use;
  std::optional<bool> appFriendOnly;
  std::optional<bool> zrFriendOnly;
  std::optional<std::int64_t> score;
  std::string itemTitle;  // never sent
  std::optional<int> start;
  std::optional<int> size;
  std::optional<bool> newFriend;
  std::optional<Constants::ServiceProvider> provider;
  std::string providerClientId;
  std::string providerUserSrl;
  std::string providerAccessToken;
  std::string providerRefreshToken;
  std::string ci;
  std::string ciIssueDate;
  std::optional<bool> ad;
  std::optional<bool> adNight;
  std::string memberCi;
  std::optional<std::int64_t> chosenMemberId;
  std::optional<bool> mobSvc;
  std::optional<bool> privacy;
  std::string offline;
  std::optional<bool> isForce;
  std::string gender;
  std::optional<std::int64_t> districtSrl;
  std::optional<std::int64_t> countrySrl;
  std::optional<int> depth;
  std::optional<bool> agreeMarketing;
  std::optional<bool> agreeMobileService;
  std::optional<bool> agreeZumo;
  std::optional<bool> agreePrivary;
  std::string token;
  std::string packageList;
  std::string imei;
  std::string option1;
  std::string option2;
  std::string option3;
  std::string option4;
  std::string option5;
  std::string captcha;
  std::string feeling;
  std::string accountSrl;
  std::optional<bool> merge;
  std::string version;
  std::optional<Constants::PlatformCd> platformCd;
  std::optional<bool> adTermsAgree;
  std::optional<bool> adNightAgree;
  std::string storeId;
  std::string tid;
  std::string userPayload;
  std::string signedData;
  std::string data;
  std::string gameAuth;
  std::string referrer;
  std::string deviceId;
  std::optional<bool> isReview;
  std::optional<bool> rewardOnly;
  std::string rewardId;
  std::string snsUserSrl;
  std::optional<bool> block;
  std::optional<bool> useYn;
  std::optional<bool> deleteZr;
  std::optional<bool> deleteContact;
};

}  // namespace Zumorix
