// The bridge's way in: what the library sends, up to the handler or event that it is meant for.

#include <array>
#include <stdexcept>

#include "app/value/parse_utility.h"
#include "sdk/bridge/facade_link.h"
#include "sdk/bridge/zr_plug_controller.h"
#include "sdk/constants/constants.h"
#include "sdk/zr_utils.h"

namespace Zumorix {
namespace {

using namespace Constants::Callbacks;
using Bridge = ZRPlugController;

struct HandlerRoute {
  std::string_view success;
  std::string_view failure;
  OptionalHandler Bridge::*handler;
};

constexpr HandlerRoute kHandlerRoutes[] = {
    {onLogin, onLoginFail, &Bridge::OnLogin},
    {onLogout, onLogoutFail, &Bridge::OnLogout},
    {onPurchase, onPurchaseFail, &Bridge::OnPurchase},
    {onRestoreCompletedPurchases, onRestoreCompletedPurchasesFail, &Bridge::OnRestoreCompletedPurchases},
    {onRestoreCompleted, onRestoreCompletedFail, &Bridge::OnRestoreCompleted},
    {onPriceLocalization, onPriceLocalizationFail, &Bridge::OnPriceLocalization},
    {onRequest, onRequestFail, &Bridge::OnRequest},
    {onCheckPublisherPolicy, onCheckPublisherPolicyFail, &Bridge::OnCheckPublisherPolicy},
};

constexpr std::pair<std::string_view, Event<Bridge::Text> Bridge::*> kEventRoutes[] = {
    {onViewClose, &Bridge::OnViewClose},
    {onViewError, &Bridge::OnViewError},
    {onRetryPurchase, &Bridge::OnRetryPurchase},
    {onUnfinishPurchaseCount, &Bridge::OnUnfinishPurchaseCount},
    {onRetryUnfinishedPurchaseStart, &Bridge::OnRetryUnfinishedPurchaseStart},
    {onRetryUnfinishedPurchaseEnd, &Bridge::OnRetryUnfinishedPurchaseEnd},
    {onReceiveNotification, &Bridge::OnReceiveNotification},
};

constexpr std::string_view kTooFewFields = "a separator is missing";

// The last field takes the rest, separators and all. None when there are too few.
template <std::size_t count>
std::optional<std::array<std::string, count>> Split(std::string_view msg) {
  std::array<std::string, count> fields;
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const std::size_t separator = msg.find(ZRFacade::kSeparator);
    if (separator == msg.npos) return std::nullopt;
    fields[i] = msg.substr(0, separator);
    msg.remove_prefix(separator + 1);
  }
  fields.back() = msg;
  return fields;
}

int ChunkNumber(std::string_view field) {
  const auto number = Melvo::ParsingExtensions::TryParse<int>(field);
  if (!number) throw std::runtime_error("the chunk's index or count is not a number");
  return *number;
}

// The source stays blank: a message may hold secrets.
void LogParseError(std::string_view why) {
  ZRUtils::LogError(fmt::format("ZRListener parse error. source:,e:{}", why));
}

}  // namespace

void ZRPlugController::OnEvent(Text msg) {
  const auto fields = Split<3>(msg);
  if (!fields) return LogParseError(kTooFewFields);
  const auto& [key, method, param] = *fields;
  if (FacadeLink::Instance().Answer(key, method, param)) return;

  ZRUtils::LogWarning("Unregistered callback handler: " + method);
  if (key == ZRFacade::kMainKey) DispatchMain(method, param);
}

void ZRPlugController::OnEvent2(Text msg) {
  const auto fields = Split<5>(msg);
  if (!fields) return LogParseError(kTooFewFields);
  const auto& [key, method, indexText, countText, piece] = *fields;
  try {
    const int index = ChunkNumber(indexText);
    const int count = ChunkNumber(countText);
    ZRUtils::Log(fmt::format("OnEvent2 Msg : {}|{}|{}|{}", key, method, index, count));
    if (const auto whole = FacadeLink::Instance().Collect(key + method, index, count, piece)) {
      OnEvent(fmt::format("{}|{}|{}", key, method, *whole));
    }
  } catch (const std::exception& error) {
    LogParseError(error.what());
  }
}

void ZRPlugController::DispatchMain(std::string_view method, Text param) {
  for (const auto& [success, failure, handler] : kHandlerRoutes) {
    if (method != success && method != failure) continue;
    if (this->*handler) {
      Deliver(*(this->*handler), method, param);
    } else if (handler == &Bridge::OnPurchase && !OnRetryPurchase.IsEmpty()) {
      // Nobody asked for this purchase: it is left over from an earlier run.
      ZRUtils::LogWarning("call OnRetryPurchase for iOS. param:");
      OnRetryPurchase(param);
    }
    return;
  }
  for (const auto& [name, event] : kEventRoutes) {
    if (method == name) return (this->*event)(param);
  }
  ZRUtils::Log(fmt::format("Callback handler method : {}", method));
}

}  // namespace Zumorix
