#pragma once

#include <string_view>

#include "sdk/requests/zr_params.h"

namespace Zumorix {

// The common parameters of a request, set in a chain. The device and the locale are always sent.
class ParamBuilder {
 public:
  using Text = std::string_view;

  explicit ParamBuilder(Text accessToken = {});
  ParamBuilder(Text appId, Text appKey, Text appSecret);

  JSON::Dictionary Build() const;

  ParamBuilder& AppId(Text value) { return Set(appId_, value); }
  ParamBuilder& AppKey(Text value) { return Set(params_.appKey, value); }
  ParamBuilder& AppSecret(Text value) { return Set(params_.appSecret, value); }
  ParamBuilder& AppVersion(Text value) { return Set(params_.appVersion, value); }
  ParamBuilder& Udid(Text value) { return Set(params_.udid, value); }
  ParamBuilder& AccessToken(Text value) { return Set(params_.accessToken, value); }
  ParamBuilder& Email(Text value) { return Set(params_.email, value); }
  ParamBuilder& Password(Text value) { return Set(params_.password, value); }
  ParamBuilder& OsVersion(Text value) { return Set(params_.osVersion, value); }
  ParamBuilder& DeviceCd(Constants::DeviceCd value) { return Set(params_.deviceCd, value); }
  ParamBuilder& Locale(Constants::Locale value) { return Set(params_.locale, value); }
  ParamBuilder& ExtraInfo(Text value) { return Set(params_.extraInfo, value); }
  ParamBuilder& DeviceToken(Text value) { return Set(params_.deviceToken, value); }
  ParamBuilder& InappId(Text value) { return Set(params_.inappId, value); }
  ParamBuilder& CheckFirst(bool value) { return Set(params_.checkFirst, value); }
  ParamBuilder& Receipt(Text value) { return Set(params_.receipt, value); }
  ParamBuilder& ProductId(Text value) { return Set(params_.productId, value); }
  ParamBuilder& PayId(Text value) { return Set(params_.payId, value); }
  ParamBuilder& ExternAccessToken(Text value) { return Set(params_.externAccessToken, value); }
  ParamBuilder& MemberId(Text value) { return Set(params_.memberId, value); }
  ParamBuilder& MemberIds(Text value) { return Set(params_.memberIds, value); }
  ParamBuilder& Member_Ids(Text value) { return Set(params_.member_ids, value); }
  ParamBuilder& Allow(bool value) { return Set(params_.allow, value); }
  ParamBuilder& Message(Text value) { return Set(params_.message, value); }
  ParamBuilder& Nickname(Text value) { return Set(params_.nickname, value); }
  ParamBuilder& ProfileImgUrl(Text value) { return Set(params_.profileImgUrl, value); }
  ParamBuilder& PhoneNumber(Text value) { return Set(params_.phoneNumber, value); }
  ParamBuilder& Code(Text value) { return Set(params_.code, value); }
  ParamBuilder& Use(bool value) { return Set(params_.use, value); }
  ParamBuilder& AppFriendOnly(bool value) { return Set(params_.appFriendOnly, value); }
  ParamBuilder& ZRFriendOnly(bool value) { return Set(params_.zrFriendOnly, value); }
  ParamBuilder& Score(std::int64_t value) { return Set(params_.score, value); }
  ParamBuilder& ItemTitle(Text value) { return Set(params_.itemTitle, value); }
  ParamBuilder& Start(int value) { return Set(params_.start, value); }
  ParamBuilder& Size(int value) { return Set(params_.size, value); }
  ParamBuilder& NewFriend(bool value) { return Set(params_.newFriend, value); }
  ParamBuilder& Provider(Constants::ServiceProvider value) { return Set(params_.provider, value); }
  ParamBuilder& ProviderClientId(Text value) { return Set(params_.providerClientId, value); }
  ParamBuilder& ProviderUserSrl(Text value) { return Set(params_.providerUserSrl, value); }
  ParamBuilder& ProviderAccessToken(Text value) { return Set(params_.providerAccessToken, value); }
  ParamBuilder& ProviderRefershToken(Text value) { return Set(params_.providerRefreshToken, value); }
  ParamBuilder& Ci(Text value) { return Set(params_.ci, value); }
  ParamBuilder& CiIssueDate(Text value) { return Set(params_.ciIssueDate, value); }
  ParamBuilder& Ad(bool value) { return Set(params_.ad, value); }
  ParamBuilder& AdNight(bool value) { return Set(params_.adNight, value); }
  ParamBuilder& MemberCi(Text value) { return Set(params_.memberCi, value); }
  ParamBuilder& ChosenMemberId(std::int64_t value) { return Set(params_.chosenMemberId, value); }
  ParamBuilder& MobSvc(bool value) { return Set(params_.mobSvc, value); }
  ParamBuilder& Privacy(bool value) { return Set(params_.privacy, value); }
  ParamBuilder& Offline(Text value) { return Set(params_.offline, value); }
  ParamBuilder& IsForce(bool value) { return Set(params_.isForce, value); }
  ParamBuilder& Gender(Text value) { return Set(params_.gender, value); }
  ParamBuilder& DistrictSrl(std::int64_t value) { return Set(params_.districtSrl, value); }
  ParamBuilder& CountrySrl(std::int64_t value) { return Set(params_.countrySrl, value); }
  ParamBuilder& Depth(int value) { return Set(params_.depth, value); }

 private:
  template <class Field, class Value>
  ParamBuilder& Set(Field& field, Value value) {
    field = value;
    return *this;
  }

  std::string appId_;  // a text here, where ZRParams has a number
  ZRParams params_;
};

}  // namespace Zumorix
