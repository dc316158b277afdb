/*
 * Runs one offer to continue from opening to answer. Open stores the offer, shows the buttons and
 * the target that fit it, and outside the tutorial starts a timer. Gold, a finished video, the
 * free button, the close button and the timer running out all lead to Answer, which closes the
 * panel and calls one of the offer's callbacks. The node's active flag doubles as the open state,
 * so late replies can be recognised and dropped.
 */
#include "screens/ingame/panels/ingame_continue_ui.h"

#include "app/waits.h"
#include "audio/sound_manager.h"
#include "data/bus/play_data_manager.h"
#include "data/rules/language_utility.h"
#include "data/state/data_manager.h"
#include "play/zirize_game_mode_utililty.h"
#include "services/ad_manager.h"

namespace Melvo {
namespace {

using GameData::kMaxPoints;

// A finger that is still playing must not decline the offer.
constexpr float kCloseDelay = 1;
constexpr auto kVideo = ADManager::AdFormat::REWARDED_VIDEO;

}  // namespace

void IngameContinueUI::Open(const ContinueOffer& offer) {
  // Clears the timer and the pop-up entry of an earlier opening, so that neither exists twice.
  Close();
  GetNode().SetActive(true);
  AddPopUpIInterface();
  _offer = offer;
  SetClosable(false);
  StartTask(EnumeratorUtility::WaitForSecond([this] { SetClosable(true); }, kCloseDelay));

  // No callbacks are given, as nothing waits for this request; OnClickAd asks again with PlayAd.
  ADManager::Instance().WhenLoaded(kVideo, {}, {});

  ShowButtons();
  ShowTarget();
  _timeGaugeGroup->SetActive(!offer.isTutorial);
  if (!offer.isTutorial) StartGauge();
}

void IngameContinueUI::SetClosable(bool closable) {
  // The flag holds off the back key through ClosePopUp, and hiding the node holds off a tap, so
  // both must change together.
  _isValidClose = closable;
  _closeBtnObject->SetActive(closable);
}

void IngameContinueUI::ShowButtons() {
  _freeBtnObject->SetActive(_offer.isTutorial);
  _adBtnObject->SetActive(!_offer.isTutorial);
  _itemBtnObject->SetActive(!_offer.isTutorial);

  const int price = Mode::Zirize::ZirizeGameModeUtililty::ContinueNeedGold(_offer.continueCount);
  _itemBtnText->SetText(LanguageUtility::GetDescriptionFormat("RETRY_BY_GEM", price));
  // This only chooses the colours. The button can still be clicked, and InGameGoldContinue decides
  // whether the payment succeeds.
  const bool canPay = DataManager::PlayerInfo().Gold >= price;
  _ContinueBtnBGImg->color = canPay ? _ContinueActiveColor : _ContinueInactiveBtnColor;
  _ContinueIconImg->color = canPay ? _ContinueActiveColor : _ContinueInactiveIconColor;
  _itemBtnText->color = canPay ? _ContinueActiveColor : _ContinueInactiveTextColor;
}

void IngameContinueUI::ShowTarget() {
  _starIcons.Hide();
  _crownIcons.Hide();
  // With the crowns complete there is no next mark, so the full row is shown and nothing blinks.
  if (_offer.getCrown >= kMaxPoints) {
    _crownIcons.Show(_offer.getCrown);
    _messageText->SetText(LanguageUtility::GetDescription("COUNTINUE_CASE_1_3"));
    return;
  }

  // Crowns follow once the stars are full. With two stars, no crown and a maximum above two, held
  // is 2: three stars are shown and the one at index 2 blinks. Held stays below kMaxPoints in both
  // cases, so the index fits a row of that many marks.
  const bool crownIsNext = _offer.getCrown > 0 || _offer.getStar >= kMaxPoints;
  const kit::MarkRow& row = crownIsNext ? _crownIcons : _starIcons;
  const int held = crownIsNext ? _offer.getCrown : _offer.getStar;
  row.Show(held + 1);
  StartTask(Blink(row.on.at(held)));
  _messageText->SetText(LanguageUtility::GetDescriptionFormat("COUNTINUE_CASE_1_1", _offer.nextNeedScore));
}

Task IngameContinueUI::Blink(Ref<Node> mark) {
  while (true) {
    co_await Seconds(_blinkTime);
    mark->SetActive(!mark->IsActiveSelf());
  }
}

void IngameContinueUI::StartGauge() {
  _timeGaugeImage->fillAmount = 1;
  // Running out counts as declining. It calls OnClickClose directly and so does not depend on
  // _isValidClose.
  _timerTween = tween::Value(*this, 1, 0, _waitTime)
                    .OnUpdate([this](float left) { _timeGaugeImage->fillAmount = left; })
                    .OnComplete([this] { OnClickClose(); });
}

void IngameContinueUI::OnClickItem() {
  if (!IsOpen()) return;
  // If the payment is not done, the offer stays open and its timer keeps running.
  if (PlayDataManager::Instance().Ingame().InGameGoldContinue(_offer.continueCount) != PlayDataResult::Done)
    return;
  SoundManagerEntryExtension::Play(FXSound::Purchase);
  Answer(_offer.onContinueCallback);
}

void IngameContinueUI::OnClickAd() {
  // Loading and watching must not use up the player's time to decide.
  _timerTween.Pause();
  ADManager::Instance().WhenLoaded(kVideo, {this, &IngameContinueUI::PlayAd}, {});
}

void IngameContinueUI::PlayAd() {
  // The video may finish loading after the offer was answered, and must not play then.
  if (!IsOpen()) return;
  const auto onClosed = [this](bool rewarded, ADManager::RewardAdType) {
    // Without a reward the offer stays open with the time that was left. With one, Answer clears
    // the timer again.
    _timerTween.Resume();
    if (rewarded) Answer(_offer.onContinueCallback);
  };
  const auto onError = [this](const std::string&) { _timerTween.Resume(); };
  ADManager::Instance().ShowAd(kVideo, ADManager::RewardAdType::Continue, {}, {this, onClosed},
                               {this, onError});
}

// A video may report back long after the player has given another answer.
void IngameContinueUI::Answer(Action outcome) {
  if (!IsOpen()) return;
  // Closing comes first, so a callback that opens a new offer does not have it shut again. The
  // callback is held by value, so replacing _offer meanwhile does not affect it.
  Close();
  outcome();
}

void IngameContinueUI::Close() {
  RemovePopUpIInterface();
  _timerTween.Clear();
  GetNode().SetActive(false);
}

void IngameContinueUI::ClosePopUp(bool isUnconditional) {
  // An unconditional close calls neither callback; otherwise closing means declining, and is
  // ignored until the delay has passed.
  if (isUnconditional) {
    Close();
  } else if (_isValidClose) {
    OnClickClose();
  }
}

void IngameContinueUI::ListHandlers(Handlers& handlers) {
  handlers.Add("OnClickItem", &IngameContinueUI::OnClickItem);
  handlers.Add("OnClickAd", &IngameContinueUI::OnClickAd);
  handlers.Add("OnClickFree", &IngameContinueUI::OnClickFree);
  handlers.Add("OnClickClose", &IngameContinueUI::OnClickClose);
}

}  // namespace Melvo
