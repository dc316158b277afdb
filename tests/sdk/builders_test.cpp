/*
 * The tests pin down the exact text that the builders for start-up properties and request
 * parameters produce, including key order and the spelling of each value. They also cover how JSON
 * is read and how the settings report missing credentials and choose a server address.
 */
#include "app/settings.h"
#include "sdk/property_builder.h"
#include "sdk/requests/param_builder.h"
#include "sdk/zumorix_settings.h"
#include "support/engine_test.h"

namespace Zumorix {
namespace {

using namespace testing;
using JSON::ToJson;
using SdkSettings = testing_support::EngineTest;

TEST(StartUpProperties, HoldWhatIsSetInAFixedOrder) {
  // Credentials set to empty strings are written as such, while the builder below, which was given
  // none, writes null.
  EXPECT_EQ(
      PropertyBuilder(0, "", "").ToJSON(),
      R"({"app_id":0,"app_key":"","app_secret":"","target_server":0,"log_level":0,"external_platform_code":0,)"
      R"("android_target_market":0,"android_screen_orientation":0,"android_csboard_orientation":0})");
  // The order of the calls has no influence: old_policy lands behind the credentials although it
  // was set late. The empty nickname takes back "ann", and the Wsa version does not appear in the
  // result.
  EXPECT_EQ(
      PropertyBuilder()
          .AndroidGcmSenderId("7")
          .ExternalNickname("ann")
          .ExternalNickname("")
          .AllowOldPolicy(false)
          .ExternalPlatformCode(Constants::PlatformCode::NONE)
          .WsaAppVersion("1")
          .ToJSON(),
      R"({"app_id":0,"app_key":null,"app_secret":null,"old_policy":false,"target_server":0,"log_level":0,)"
      R"("android_gcm_sender_id":"7","android_target_market":0,"android_screen_orientation":0,)"
      R"("android_csboard_orientation":0})");
}

TEST(RequestParameters, EachKindOfValueHasItsSpelling) {
  ZRParams params;
  // This field is left out of the dictionary, so the result is as empty as if nothing had been
  // set.
  params.itemTitle = "never sent";
  EXPECT_EQ(ToJson(params.ToDictionary()), "{}");

  // A bool has several spellings, depending on its field: false becomes "False" or "N", and true
  // becomes "True" or "1".
  params.useYn = params.checkFirst = false;
  params.allow = params.appFriendOnly = true;
  params.option3 = "c";
  params.score = -5;
  // Zero counts as set and is sent as "0"; only fields that were never assigned are left out.
  params.chosenMemberId = 0;
  params.provider = Constants::ServiceProvider::zumorix;
  params.snsCd = Constants::SnsCd::TMONEY;
  // A value without a name in its enum is sent as its number, here "9" and "-70".
  params.localCd = Constants::LocalCd{9};
  params.locale = Constants::Locale{-70};
  EXPECT_EQ(ToJson(params.ToDictionary()),
            R"({"local_cd":"9","sns_cd":"TMONEY","locale":"-70","check_first_yn":"N","allow":"True",)"
            R"("app_friend_only":"1","score":"-5","provider":"zumorix","chosen_member_id":"0","option3":"c",)"
            R"("use_yn":"False"})");
}

TEST(RequestParameters, TheBuilderAlwaysSendsDeviceAndLocale) {
  EXPECT_EQ(ToJson(ParamBuilder("").Build()), R"({"device_cd":"IPHONE","locale":"KR"})");
  EXPECT_EQ(
      ToJson(ParamBuilder("x1", "k", "").Provider(Constants::ServiceProvider::kakao).OsVersion("9").Build()),
      R"({"app_id":"x1","app_key":"k","os_ver":"9","device_cd":"IPHONE","locale":"KR","provider":"kakao"})");
}

// Text that cannot be parsed gives an empty optional, but valid JSON of another kind throws, so
// callers must expect both.
TEST(SdkJson, GenericValuesAreNoneWhenBrokenAndThrowWhenOfAnotherKind) {
  EXPECT_EQ(ToJson(*JSON::FromJson<JSON::Dictionary>(R"({ "b": [1], "a": null })")), R"({"b":[1],"a":null})");
  EXPECT_FALSE(JSON::FromJson<JSON::Dictionary>("{").has_value());
  EXPECT_ANY_THROW(JSON::FromJson<JSON::Dictionary>("[]"));
  EXPECT_ANY_THROW(JSON::FromJson<std::string>("5"));
}

TEST_F(SdkSettings, TheFirstMissingCredentialIsNamed) {
  ZumorixSettings::ZumoAppId() = 5;
  EXPECT_FALSE(ZumorixSettings::IsValid());
  // The secret is missing as well, yet only the first gap is logged.
  EXPECT_THAT(consoleLines, ElementsAre("You didn't specify a Zumorix App Key."));
  ZumorixSettings::ZumorixProperty() = {5, "key", "secret"};
  EXPECT_TRUE(ZumorixSettings::IsValid());
}

TEST_F(SdkSettings, TheAddressFollowsTheTargetServer) {
  // An unknown name falls back to the DEV address and is logged.
  Melvo::Settings::Instance().Set("sdk.targetServer", "MOON");
  EXPECT_EQ(ZumorixSettings::GetBaseUrl(), Melvo::Settings::Instance().Text("sdk.servers.DEV"));
  EXPECT_TRUE(Logged("sdk.targetServer"));
  ZumorixSettings::TargetServer() = Constants::TargetServer::ORVO_QA;
  // This server's address gets "/api" appended to what the settings hold.
  EXPECT_EQ(ZumorixSettings::GetBaseUrl(), Melvo::Settings::Instance().Text("sdk.servers.ORVO_QA") + "/api");
  ZumorixSettings::TargetServer() = Constants::TargetServer{2};
  EXPECT_EQ(ZumorixSettings::GetBaseUrl(), "");
}

}  // namespace
}  // namespace Zumorix
