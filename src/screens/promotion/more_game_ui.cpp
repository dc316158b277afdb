/*
 * Runs the popup from its opening to its destruction. Open puts up a loading block and starts the
 * manager, whose callbacks either show the list or close the popup again. A row's play button
 * leads to MediaStart, and from there the player's events show the video, stop it or report an
 * error. Whether _contentInfo is set decides if Close stops a video or ends the popup.
 */
#include "screens/promotion/more_game_ui.h"

#include "audio/sound_manager.h"
#include "screens/promotion/more_game_manager.h"
#include "ui/dialogs/loading_block.h"
#include "ui/dialogs/message_box_utility.h"

namespace Melvo {

void MoreGameUI::Open(Action CloseCallback) {
  if (Instance()) return;
  OpenUnseen();
  ListenToPlayer();
  _closeCallback = std::move(CloseCallback);
  InstanceSlot<MoreGameUI>() = this;
  isMovieDownloadError = false;
  HideVideo();

  LoadingBlockUtility::Loading(&GetNode(), {[this] { return isLoadCompleted; }});
  MoreGameManager::Instance().Load({this, &MoreGameUI::LoadSuccessCallback},
                                   {this, &MoreGameUI::LoadTimeoutCallback});
}

void MoreGameUI::LoadSuccessCallback() {
  // Raised ahead of the returns below, since the loading block waits for it.
  isLoadCompleted = true;
  // The answer may come after the popup was closed.
  if (!IsOpen()) return;
  if (MoreGameManager::Instance().ItemList().empty()) return Close();
  scrollController->SetRect(false);
  Show([this] { scrollController->SetRect(true); });
  scrollController->Load();
}

void MoreGameUI::LoadTimeoutCallback() {
  isLoadCompleted = true;
  Close();
}

void MoreGameUI::Close() {
  if (!IsOpen()) return;
  if (_contentInfo) return StopVideo();

  SoundManager::Instance().SoundMute(false);
  _closeCallback();
  MoreGameManager::Instance().Clear();
  // The player holds callbacks to this popup, so they go before it is destroyed.
  StopListeningToPlayer();
  InstanceSlot<MoreGameUI>() = nullptr;
  Dismiss(Then::Destroy);
}

void MoreGameUI::ListenToPlayer() {
  mediaPlayCtrl->OnReady.Add(this, &MoreGameUI::OnVideoReady);
  mediaPlayCtrl->OnFirstFrameReady.Add(this, [this] { _movieRenderer->SetEnabled(true); });
  mediaPlayCtrl->OnEnd.Add(this, &MoreGameUI::StopVideo);
  mediaPlayCtrl->OnError.Add(this, &MoreGameUI::OnVideoError);
}

void MoreGameUI::StopListeningToPlayer() {
  mediaPlayCtrl->OnReady.Remove(this);
  mediaPlayCtrl->OnFirstFrameReady.Remove(this);
  mediaPlayCtrl->OnEnd.Remove(this);
  mediaPlayCtrl->OnError.Remove(this);
}

void MoreGameUI::MediaStart(const std::string& url, MoreGameItem info) {
  _contentInfo = std::move(info);
  // Flags left from the last video would end the new loading block at once.
  isMovieDownloadCompleted = isMovieDownloadError = false;
  HideVideo();
  LoadingBlockUtility::Loading(&GetNode(),
                               {[this] { return isMovieDownloadCompleted || isMovieDownloadError; }});
  mediaPlayCtrl->Load(url);
}

void MoreGameUI::OnVideoReady() {
  objMovieBackground->SetActive(true);
  isMovieDownloadCompleted = true;
  mediaPlayCtrl->Play();
  mediaPlayCtrl->SetVolume(1);
  SoundManager::Instance().SoundMute(true);
}

void MoreGameUI::OnVideoError(const std::string& errorName) {
  StopVideo();
  // StopVideo has just cleared isMovieDownloadCompleted, so this flag is what ends the loading
  // block.
  isMovieDownloadError = true;
  MessageBoxUtility::MessageBoxConfirm(errorName);
}

void MoreGameUI::StopVideo() {
  _contentInfo = nullptr;
  isMovieDownloadCompleted = false;
  mediaPlayCtrl->Stop();
  mediaPlayCtrl->SetVolume(0);
  HideVideo();
  SoundManager::Instance().SoundMute(false);
}

void MoreGameUI::HideVideo() {
  objMovieBackground->SetActive(false);
  // Back on only with the first frame, so that no picture of an earlier video shows before it.
  _movieRenderer->SetEnabled(false);
}

void MoreGameUI::ListHandlers(Handlers& handlers) {
  handlers.Add("OnClickClose", &MoreGameUI::OnClickClose);
  handlers.Add("OnClickVideoStop", &MoreGameUI::OnClickVideoStop);
}

}  // namespace Melvo
