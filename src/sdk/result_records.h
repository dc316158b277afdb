#pragma once

#include <string>
#include <vector>

#include "app/prelude.h"
#include "engine/assets/json_record.h"

// What the platform library answers. `response_code` is 0 for success; otherwise a Constants::ResponseCode
// or, from the store, a Constants::ErrorCode.
namespace Melvo {

template <class T>
struct AnswerWith {
  int response_code = 0;
  T value{};

  static auto JsonKeys() {
    return std::tuple{JsonKey{"response_code", &AnswerWith::response_code},
                      JsonKey{"value", &AnswerWith::value}};
  }
};

struct FailCallbackData {
  int response_code = -1;

  static auto JsonKeys() { return std::tuple{JsonKey{"response_code", &FailCallbackData::response_code}}; }
};

struct LoginByGamePlayIdGuestFailData {
  int response_code = 0;

  static auto JsonKeys() {
    return std::tuple{JsonKey{"response_code", &LoginByGamePlayIdGuestFailData::response_code}};
  }
};

struct ViewCloseDataValue {
  int view_kind = 0;

  static auto JsonKeys() { return std::tuple{JsonKey{"view_kind", &ViewCloseDataValue::view_kind}}; }
};

struct LoginByGamePlayIdGuestDataValueMember {
  std::string member_id;
  std::string conflict_member_id;
  bool is_guest_login = false;
  std::string reg_nation;
  std::string profile_img_url;
  std::string reg_path;

  static auto JsonKeys() {
    using R = LoginByGamePlayIdGuestDataValueMember;
    return std::tuple{JsonKey{"member_id", &R::member_id},
                      JsonKey{"conflict_member_id", &R::conflict_member_id},
                      JsonKey{"is_guest_login", &R::is_guest_login},
                      JsonKey{"reg_nation", &R::reg_nation},
                      JsonKey{"profile_img_url", &R::profile_img_url},
                      JsonKey{"reg_path", &R::reg_path}};
  }
};

struct LoginByGamePlayIdGuestSuccessDataValue {
  std::string access_token;
  std::string conflict_member_id;
  bool is_guest_login = false;
  LoginByGamePlayIdGuestDataValueMember member;

  static auto JsonKeys() {
    using R = LoginByGamePlayIdGuestSuccessDataValue;
    return std::tuple{JsonKey{"access_token", &R::access_token},
                      JsonKey{"conflict_member_id", &R::conflict_member_id},
                      JsonKey{"is_guest_login", &R::is_guest_login}, JsonKey{"member", &R::member}};
  }
};

// What a new purchase and a restored one have in common.
struct StoreReceipt {
  std::string pay_id;
  std::string store_product_id;
  std::string transaction_id;
  std::string purchased_time;
  std::string is_already_purchased;
  std::string purchase_token;
  std::string transaction_type;
  std::string store_product_type;
  std::string developer_payload;

  static auto JsonKeys() {
    using R = StoreReceipt;
    return std::tuple{JsonKey{"pay_id", &R::pay_id},
                      JsonKey{"store_product_id", &R::store_product_id},
                      JsonKey{"transaction_id", &R::transaction_id},
                      JsonKey{"purchased_time", &R::purchased_time},
                      JsonKey{"is_already_purchased", &R::is_already_purchased},
                      JsonKey{"purchase_token", &R::purchase_token},
                      JsonKey{"transaction_type", &R::transaction_type},
                      JsonKey{"store_product_type", &R::store_product_type},
                      JsonKey{"developer_payload", &R::developer_payload}};
  }
};

struct PurchaseSuccessDataValue : StoreReceipt {
  std::string restore_count;  // a text here, a number everywhere else

  static auto JsonKeys() {
    using R = PurchaseSuccessDataValue;
    return std::tuple_cat(StoreReceipt::JsonKeys(), std::tuple{JsonKey{"restore_count", &R::restore_count}});
  }
};

struct PurchaseFailDataValue {
  std::string result_msg;

  static auto JsonKeys() { return std::tuple{JsonKey{"result_msg", &PurchaseFailDataValue::result_msg}}; }
};

struct RestoreCompletedPurchasesSuccessDataValue {
  int restore_count = 0;

  static auto JsonKeys() {
    return std::tuple{JsonKey{"restore_count", &RestoreCompletedPurchasesSuccessDataValue::restore_count}};
  }
};

struct RestoreCompletedPurchasesFailDataValue {
  std::string result_code;
  std::string error_params;
  std::string result_msg;

  static auto JsonKeys() {
    using R = RestoreCompletedPurchasesFailDataValue;
    return std::tuple{JsonKey{"result_code", &R::result_code}, JsonKey{"error_params", &R::error_params},
                      JsonKey{"result_msg", &R::result_msg}};
  }
};

struct RestoreAllTransactionSuccessDataValue : StoreReceipt {
  std::string user_payload;
  int restore_count = 0;

  static auto JsonKeys() {
    using R = RestoreAllTransactionSuccessDataValue;
    return std::tuple_cat(StoreReceipt::JsonKeys(), std::tuple{JsonKey{"user_payload", &R::user_payload},
                                                               JsonKey{"restore_count", &R::restore_count}});
  }
};

struct RestoreAllTransactionFailDataValue {
  std::string result_code;
  std::string result_msg;
  int restore_count = 0;

  static auto JsonKeys() {
    using R = RestoreAllTransactionFailDataValue;
    return std::tuple{JsonKey{"result_code", &R::result_code}, JsonKey{"result_msg", &R::result_msg},
                      JsonKey{"restore_count", &R::restore_count}};
  }
};

template <class T>
using SuccessCallbackOneValueData = AnswerWith<T>;

using CheckPublisherPolicyResultData = AnswerWith<bool>;
using RetryUnfinishedPurchaseSuccessData = AnswerWith<std::vector<PurchaseSuccessDataValue>>;
using ViewCloseData = AnswerWith<ViewCloseDataValue>;
using LoginByGamePlayIdGuestSuccessData = AnswerWith<LoginByGamePlayIdGuestSuccessDataValue>;
using PurchaseSuccessData = AnswerWith<PurchaseSuccessDataValue>;
using PurchaseFailData = AnswerWith<PurchaseFailDataValue>;
using RestoreCompletedPurchasesSuccessData = AnswerWith<RestoreCompletedPurchasesSuccessDataValue>;
using RestoreCompletedPurchasesFailData = AnswerWith<RestoreCompletedPurchasesFailDataValue>;
using RestoreAllTransactionSuccessData = AnswerWith<RestoreAllTransactionSuccessDataValue>;
using RestoreAllTransactionFailData = AnswerWith<RestoreAllTransactionFailDataValue>;

}  // namespace Melvo
