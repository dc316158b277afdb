/*
 * Subscribes a sample screen to the bridge's events and makes the listeners that write each answer
 * to the log. Start connects the shared events; the two forms of Logs supply listeners for these
 * and for the operations of the derived screens. CommonProperties returns a builder, so that each
 * screen adds its own settings before it calls ToJSON.
 */
#include "screens/sdk_samples/sample_screen.h"

#include "sdk/zr_utils.h"
#include "sdk/zumorix_settings.h"

namespace Melvo {

using namespace Zumorix;

void SampleScreen::OnProfileChange(const std::string& msg) { ZRUtils::Log("OnProfileChange", msg); }

void SampleScreen::OnIncompletePurchase(const std::string& msg) { ZRUtils::Log("OnIncompletePurchase", msg); }

void SampleScreen::OnRetryPurchase(const std::string& msg) { ZRUtils::Log("OnRetryPurchase", msg); }

void SampleScreen::Start() {
  Bridge& bridge = Bridge::Instance();
  bridge.OnViewClose.Add(Logs("OnViewClose"));
  // OnRetryPurchase is virtual, so this pointer reaches the override of a derived screen, as in
  // ZRAnotherMenuScript.
  bridge.OnRetryPurchase.Add(this, &SampleScreen::OnRetryPurchase);
  bridge.OnRetryUnfinishedPurchaseStart.Add(Logs("OnRetryUnfinishedPurchaseStart"));
  bridge.OnRetryUnfinishedPurchaseEnd.Add(Logs("OnRetryUnfinishedPurchaseEnd"));
}

PropertyBuilder SampleScreen::CommonProperties() {
  using Sdk = ZumorixSettings;
  return PropertyBuilder(Sdk::ZumoAppId(), Sdk::ZumoAppKey(), Sdk::ZumoAppSecret())
      .TargetServer(Sdk::TargetServer())
      .LogLevel(Sdk::LogLevel())
      .AndroidGcmSenderId(Sdk::GcmSenderId())
      .AndroidUseImei(true)
      .UseAnalytics(true)
      .AndroidMarket(Sdk::AndroidMarket())
      .AndroidScreenOrientation(Sdk::AndroidScreenOrientation())
      .AndroidCsboardOrientation(Sdk::AndroidCSBoardOrientation());
}

SampleScreen::Listener SampleScreen::Logs(std::string label) {
  // The lambda owns its label, because it runs long after this call has returned.
  return {this, [label = std::move(label)](const std::string& msg) { ZRUtils::Log(label, msg); }};
}

ZREventHandler SampleScreen::Logs(std::string successLabel, std::string failLabel) {
  return {Logs(std::move(successLabel)), Logs(std::move(failLabel))};
}

}  // namespace Melvo
