// Purchases: new ones, unfinished ones and restored ones.

#include "app/seams.h"
#include "sdk/constants/error_code.h"
#include "sdk/manager/answers.h"
#include "sdk/manager/zumo_manager.h"
#include "sdk/zr_utils.h"

namespace Melvo {
namespace {

using namespace Zumorix;
using Constants::ErrorCode;

// The store sends it, although the platform's list of codes has no name for it.
constexpr ErrorCode kUnlistedStoreError{20025};

// Pairs a store code with the key of its localised text. The first match wins, so a code should
// appear once.
constexpr std::pair<ErrorCode, std::string_view> kFailureKeys[] = {
    {ErrorCode::API_ERR_PAY_USER_CANCEL, "PURCHASE_ERROR_00"},
    {ErrorCode::API_ERR_PAY_GOOGLE_NOT_SUPPORTED, "PURCHASE_ERROR_01"},
    {ErrorCode::API_ERR_PAY_VERIFY, "PURCHASE_ERROR_02"},
    {ErrorCode::API_ERR_PAY_LIMIT_EXCEED, "PURCHASE_ERROR_03"},
    {ErrorCode::API_ERR_PAY_GOOGLEITEM_ALREADY_OWNED, "PURCHASE_ERROR_04"},
    {ErrorCode::API_ERR_PAY_NEED_VERIFY, "PURCHASE_ERROR_05"},
    {kUnlistedStoreError, "PURCHASE_ERROR_06"},
};

// The cast is valid for any int, named or not, because a scoped enumeration is based on int. 20025
// gives the localised PURCHASE_ERROR_06, while a code outside the table gives the fixed text
// below, which is not localised.
std::string FailureText(int responseCode) {
  for (const auto& [code, key] : kFailureKeys) {
    if (code == ErrorCode{responseCode}) return Localise(key);
  }
  return "Purchase fail";
}

// For an answer that leads to nothing, unless it cannot be read.
template <class Record>
ZREventHandler::OnListener OnlyReading() {
  return Reading<Record>([](const Record&) {});
}

}  // namespace

// Reports both outcomes through one callback. The lambdas capture by copy, which copies the string
// behind `storeInAppId`, so the caller's text need not last until the answer.
void ZumoManager::_Purchase(Text storeInAppId, ResultPuchaseDelegate resultCallback) {
  const auto report = Reading<PurchaseSuccessData>([=](const PurchaseSuccessData& answer) {
    const PurchaseSuccessDataValue& bought = answer.value;
    resultCallback(true, storeInAppId, bought.developer_payload, bought.purchase_token, bought.transaction_id,
                   bought.pay_id);
  });
  // Logs before reading, so a message that cannot be read is logged before the exception.
  const auto success = [report](Text msg) {
    ZRUtils::Log("ZumoManager.Purchase suc : " + msg);
    report(msg);
  };
  // The failure's code is not passed on: the callback gets false, the item's id and four empty
  // texts. Purchase is the form that reports the code.
  const auto fail = [=](const PurchaseFailData&) { resultCallback(false, storeInAppId, "", "", "", ""); };
  SdkBridge().Purchase(storeInAppId, ZREventHandler(success, Reading<PurchaseFailData>(fail)));
}

void ZumoManager::Purchase(Text storeInAppId, PurchaseCallback successCallback, TextCallback failCallback) {
  const auto success = [successCallback](const PurchaseSuccessData& answer) {
    const PurchaseSuccessDataValue& bought = answer.value;
    successCallback(bought.developer_payload, bought.purchase_token, bought.transaction_id, bought.pay_id);
  };
  const auto fail = [failCallback](const PurchaseFailData& answer) {
    // For 20025 the text is "20025 " followed by the localised PURCHASE_ERROR_06; for a code
    // outside the table it is the code and "Purchase fail".
    failCallback(fmt::format("{} {}", answer.response_code, FailureText(answer.response_code)));
  };
  SdkBridge().Purchase(
      storeInAppId, ZREventHandler(Reading<PurchaseSuccessData>(success), Reading<PurchaseFailData>(fail)));
}

void ZumoManager::RetryUnfinishedPurchase(RetryCallback successCallback, CodeCallback failCallback) {
  // Does not go through Reading, which would stop at an empty answer: here the callback still
  // runs, with no record. An unreadable answer throws before the callback.
  const auto success = [this, successCallback](Text msg) {
    const auto unfinished = JSON::FromJson<RetryUnfinishedPurchaseSuccessData>(msg);
    if (unfinished) {
      // Stored before the callback runs, so RetryPurchases() already holds them when the game
      // looks.
      for (const PurchaseSuccessDataValue& purchase : unfinished->value) _RetryPurchase(purchase);
    }
    successCallback(unfinished);
  };
  const auto fail = [failCallback](const FailCallbackData& answer) { failCallback(answer.response_code); };
  SdkBridge().RetryUnfinishedPurchase(ZREventHandler(success, Reading<FailCallbackData>(fail)));
}

// The library's unprompted deliveries land in the same map as the answers to
// RetryUnfinishedPurchase, so a transaction that comes both ways is kept once.
void ZumoManager::OnRetryPurchase(Text msg) {
  if (const auto answer = JSON::FromJson<PurchaseSuccessData>(msg)) _RetryPurchase(answer->value);
}

// The first delivery of a transaction stays.
void ZumoManager::_RetryPurchase(const PurchaseSuccessDataValue& purchase) {
  // The arguments fill RetryPurchaseData in the order of its fields: payload, token, transaction
  // id, pay id. All four are strings, so a swapped pair would still compile. If the id is already
  // there, nothing is built or overwritten.
  retryPurchase.try_emplace(purchase.transaction_id, purchase.developer_payload, purchase.purchase_token,
                            purchase.transaction_id, purchase.pay_id);
}

// Tells the library only; an entry in retryPurchase stays where it is.
void ZumoManager::FinishPurchase(Text purchaseId, Text payId) {
  SdkBridge().FinishPurchase(purchaseId, payId, std::nullopt);
}

void ZumoManager::RestoreCompletedPurchases() {
  const auto success = [this](const RestoreCompletedPurchasesSuccessData& answer) {
    // The first answer only counts what can be restored. A count of 0 ends here, and any other
    // starts the second request.
    if (answer.value.restore_count != 0) RestoreAllTransaction();
  };
  SdkBridge().RestoreCompletedPurchases(ZREventHandler(Reading<RestoreCompletedPurchasesSuccessData>(success),
                                                       OnlyReading<RestoreCompletedPurchasesFailData>()));
}

// Both answers are read and then dropped, so the caller does not learn how the restoring ended.
void ZumoManager::RestoreAllTransaction() {
  SdkBridge().RestoreAllTransaction(ZREventHandler(OnlyReading<RestoreAllTransactionSuccessData>(),
                                                   OnlyReading<RestoreAllTransactionFailData>()));
}

}  // namespace Melvo
