#pragma once

#include "app/singleton.h"
#include "screens/common/dialog_pop_up.h"
#include "screens/promotion/more_game_list.h"
#include "screens/promotion/video_player.h"

namespace Melvo {

// The popup that lists the publisher's other applications, and plays their previews over the list.
class MoreGameUI : public DialogPopUp {
 public:
  static constexpr std::string_view RESOURCES_PATH = "UI/MoreGamePopup/MoreGameUI";

  Link<MoreGameScrollController> scrollController;
  Link<Node> objMovieBackground;
  Link<RawImage> _movieRenderer;
  Link<VideoPlayer> mediaPlayCtrl;

  // The open popup, or null.
  static MoreGameUI* Instance() { return InstanceSlot<MoreGameUI>(); }
  static MoreGameUI* CreatePopup() { return InstantiatePopUp<MoreGameUI>(RESOURCES_PATH); }

  // Stays hidden, behind the loading block, until the list has come. Does nothing while a popup is open.
  void Open(Action CloseCallback);
  // While a video plays, these three only stop it.
  void Close();
  void ClosePopUp(bool) override { Close(); }
  void OnClickClose() { Close(); }

  void MediaStart(const std::string& url, MoreGameItem info);
  void OnClickVideoStop() { StopVideo(); }

  void ListHandlers(Handlers& handlers) override;

 private:
  void LoadSuccessCallback();
  void LoadTimeoutCallback();

  void ListenToPlayer();
  void StopListeningToPlayer();
  void OnVideoReady();
  void OnVideoError(const std::string& errorName);
  void StopVideo();
  void HideVideo();

  Action _closeCallback;
  MoreGameItem _contentInfo;  // the item whose video plays
  bool isLoadCompleted = false;
  bool isMovieDownloadCompleted = false;
  bool isMovieDownloadError = false;
};

void BuildMoreGamePopup(Node& root);

}  // namespace Melvo
