#include "sdk/requests/param_builder.h"

#include "sdk/constants/params.h"

namespace Zumorix {

ParamBuilder::ParamBuilder(Text accessToken) {
  AccessToken(accessToken).DeviceCd(Constants::DeviceCd::IPHONE).Locale(Constants::Locale::KR);
}

ParamBuilder::ParamBuilder(Text appId, Text appKey, Text appSecret) : ParamBuilder() {
  AppId(appId).AppKey(appKey).AppSecret(appSecret);
}

JSON::Dictionary ParamBuilder::Build() const {
  auto dictionary = JSON::Dictionary::object();
  if (!appId_.empty()) dictionary[std::string(Constants::Params::APP_ID)] = appId_;
  dictionary.update(params_.ToDictionary());
  return dictionary;
}

}  // namespace Zumorix
