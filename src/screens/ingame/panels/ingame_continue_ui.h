#pragma once

#include "engine/tween/tween.h"
#include "play/play_screens.h"
#include "scenes/pop_up.h"
#include "screens/common/kit.h"

namespace Melvo {

// The offer to go on after a miss: for gold, for a video, or in the tutorial for nothing. Each opening ends
// in exactly one of the offer's two callbacks, unless it is closed unconditionally.
class IngameContinueUI : public PopUp, public IIngameContinueUI {
 public:
  Link<Text> _messageText;
  kit::MarkRow _starIcons;
  kit::MarkRow _crownIcons;
  float _blinkTime = 0.5f;  // of the mark that the player was close to

  Link<Node> _closeBtnObject;
  Link<Node> _freeBtnObject;
  Link<Node> _adBtnObject;
  Link<Node> _itemBtnObject;

  // The gold button's three parts, and their colours when the player can and cannot pay.
  Link<Image> _ContinueBtnBGImg;
  Link<Image> _ContinueIconImg;
  Link<Text> _itemBtnText;
  Color _ContinueActiveColor;
  Color _ContinueInactiveBtnColor;
  Color _ContinueInactiveIconColor;
  Color _ContinueInactiveTextColor;

  Link<Node> _timeGaugeGroup;
  Link<Image> _timeGaugeImage;
  float _waitTime = 10;

  void Open(const ContinueOffer& offer) override;
  void Close();
  void ClosePopUp(bool isUnconditional) override;

  void OnClickItem();
  void OnClickAd();
  void OnClickFree() { Answer(_offer.onContinueCallback); }
  void OnClickClose() { Answer(_offer.onCloseCallback); }

  void ListHandlers(Handlers& handlers) override;

 private:
  bool IsOpen() const { return GetNode().IsActiveSelf(); }
  void SetClosable(bool closable);
  void ShowButtons();
  void ShowTarget();
  Task Blink(Ref<Node> mark);
  void StartGauge();
  void PlayAd();
  void Answer(Action outcome);

  ContinueOffer _offer;
  bool _isValidClose = false;
  Tween _timerTween;
};

// `root` fills the screen, and is hidden until the offer opens.
void BuildIngameContinue(Node& root);

}  // namespace Melvo
